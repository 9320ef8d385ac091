#pragma once

#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/Singleton.h"

namespace gf {

/// The rows of a detail window, each "template|title|detail". An empty one separates groups.
using RowLines = std::vector<std::string>;

/// The numbers of the row templates.
namespace RowType {
inline constexpr int kHeading = 1;
inline constexpr int kValue = 2;
/// Two columns, with room for the buttons that spend status points.
inline constexpr int kStatPair = 3;
inline constexpr int kPair = 4;
inline constexpr int kStars = 5;
inline constexpr int kSubValue = 6;
inline constexpr int kRebirths = 7;
inline constexpr int kStatusPoints = 8;
inline constexpr int kPurchase = 9;
inline constexpr int kBigHeading = 10;
}  // namespace RowType

/// Builds the rows of the detail windows.
class CommonMenuHelper : public Singleton<CommonMenuHelper> {
public:
    /// A value that adds no row.
    static constexpr const char* kSkip = "#SKIP";

    static std::string RowLine(int type, const std::string& title, const std::string& detail);
    /// The text is "title|format", and `val` fills the format.
    static void SingleParameterAdd(RowLines& outList, int type, MTEXT_NUM TextCode, const std::string& val);
    /// Only for a number above 0, which is written in red in the style `outPut`.
    static void SingleParameterAdd(RowLines& outList, int type, MTEXT_NUM TextCode, float num, const char* outPut);
    static void SkillHeaderAdd(RowLines& outList, int type, MTEXT_NUM TextCode);
    static void SkillHeaderAdd(RowLines& outList, int type, const std::string& text);
    static std::string AddRedColorCode(const std::string& text) { return "<color=red>" + text + "</color>"; }
};

}  // namespace gf
