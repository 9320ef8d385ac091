/*
 * Encodes detail rows as lines with "|" between the fields, which InitContent splits again. The
 * number overload of SingleParameterAdd drops values of 0 or less, colours the others and passes
 * them to the text overload.
 */
#include "detail/CommonMenuHelper.h"

#include "core/ExClass.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace gf {

std::string CommonMenuHelper::RowLine(int type, const std::string& title, const std::string& detail) {
    return Format("{0}|{1}|{2}", type, title, detail);
}

void CommonMenuHelper::SingleParameterAdd(RowLines& outList, int type, MTEXT_NUM TextCode, const std::string& val) {
    if (val == kSkip) return;
    // The text "HP|{0} pt" with val "5" gives the title "HP" and the detail "5 pt". Without a "|",
    // val is the detail as it stands.
    const std::vector<std::string> pieces = Split(ExClass::Text(TextCode), '|');
    outList.push_back(RowLine(type, pieces[0], pieces.size() > 1 ? Format(pieces[1], val) : val));
}

void CommonMenuHelper::SingleParameterAdd(RowLines& outList, int type, MTEXT_NUM TextCode, float num,
                                          const char* outPut) {
    if (num > 0) SingleParameterAdd(outList, type, TextCode, AddRedColorCode(ToText(num, outPut)));
}

void CommonMenuHelper::SkillHeaderAdd(RowLines& outList, int type, MTEXT_NUM TextCode) {
    SkillHeaderAdd(outList, type, ExClass::Text(TextCode));
}

void CommonMenuHelper::SkillHeaderAdd(RowLines& outList, int type, const std::string& text) {
    // The blank fills the third field, as InitContent refuses a line with fewer.
    outList.push_back(RowLine(type, text, " "));
}

}  // namespace gf
