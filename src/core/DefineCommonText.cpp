/*
 * Fills the wording for SP into the master text for "not enough", in the language current at that
 * moment.
 */
#include "core/DefineCommonText.h"

#include "core/ExClass.h"
#include "engine/base/Format.h"

namespace gf {

void DefineCommonText::Reload() {
    noSpText = Format(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_notenough), ExClass::Text(MTEXT_NUM::UI_FILTER_COMMON_SP));
}

}  // namespace gf
