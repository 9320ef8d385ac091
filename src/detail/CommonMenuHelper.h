#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/Singleton.h"
#include "data/Records.h"
#include "engine/object/Object.h"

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
    static std::string GetNewLine() { return "\n"; }

    /// Adds a row object for each line. `onBuySkill` runs after a purchase row has tried to fill `buySlot`.
    static void InitContent(Ref<Object> parent, const RowLines& cardEff, std::function<void()> onBuySkill = {},
                            int buySlot = 0);
    /// Adds a button. One that is not active is pale and deaf, and shows `inActiveText`.
    static void InitCommonBtn(Ref<Object> root, const std::string& Text, std::function<void()> action,
                              std::optional<Color> color = {}, bool isActive = true,
                              const std::string& inActiveText = "none", bool isDefaultClick = false);
    /// Of the children "1" to "6", shows those up to the rank.
    static void ShowStars(Ref<Object> stars, int rank);

    /// The pieces in the item's first stack.
    static int OwnedCount(int itemId);
    /// "Owned:12", in red when that is too few.
    static std::string StockText(int owned, int needed);
    static std::string GetCurrentMoneyText(int price);
    /// Says that the item is needed, and offers to open its shop over the open windows.
    static void OfferItemShop(const MItem& needed);

    /// Stretches a panel over its parent, but for that much at the top and at the bottom.
    static void SetDetailToFullScreen(Ref<Object> baseOB, float minusSize);
    // Both send the scroll views below the object to their top, the first to their bottom when asked. The first freezes
    // those whose content fits, the second all of them.
    static Routine InitScroll(Ref<Object> root, bool fromBottom = false);
    static Routine StopScroll(Ref<Object> root);
};

}  // namespace gf
