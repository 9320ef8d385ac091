/*
 * Fills one label with a given text or with a summary built from an inventory record, then sizes
 * and places the box around it. InitFn sets the text and lets two frame ends pass before Place
 * reads the size of the text box. The box goes to a fixed point if one was given, else above the
 * pointer and near the middle of the screen. EndFn resets the caller's options for the next
 * opening.
 */
#include "ui/hud/UI_QuickDetailMenu.h"

#include <algorithm>

#include "core/ColorDefine.h"
#include "core/DefineUI.h"
#include "data/player/EquipmentData.h"
#include "data/player/PlayerData.h"
#include "data/player/SkillData.h"
#include "engine/base/Format.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "inventory/InventoryDataUI.h"

namespace gf {
namespace {

constexpr float kAlertWidth = 250;
constexpr float kAboveFinger = 30;
/// How far from the middle of the screen the box may reach.
constexpr Vec2 kReach{150, 250};

std::string Grade(int rank, int level, std::string_view rankTitle, int reborn) {
    return Format("<color={0}>{1}</color>\nLv.<color={2}>{3}</color>   {4}<color={5}>{6}</color>", ColorDefine::YELLOW,
                  DefineUI::Star(rank), ColorDefine::RED, level, rankTitle, ColorDefine::GREEN, reborn);
}

std::string Grade(const IUpgradeData& data) {
    return Grade(data.GetRank(), data.GetLevel(), "Rank:", data.GetReborn());
}

std::string Summary(const InventoryDataUI& record) {
    // Each listed type reads its own data without a null test, so inventoryType must agree with
    // what the record carries. Other types add nothing below the name.
    switch (record.inventoryType) {
        case INVENTORY_TYPE::EQUIPMENT: return Grade(*record.eqData);
        case INVENTORY_TYPE::CARD: {
            const SkillData& card = *record.cardData;
            return Grade(card) + Format("\nActive : {0}\nPassive : {1}",
                                        card.activeSkill ? card.activeSkill->name() : "-",
                                        card.passiveSkill ? card.passiveSkill->name() : "-");
        }
        case INVENTORY_TYPE::CHARACTER: {
            const MMonster& species = *record.playerData->baseMonsterData;
            const TPlayerCharacter& owned = *record.playerData->tPlayerCharacter;
            return Grade(species.rank, owned.level, "Rank: ", owned.reborn) +
                   Format("\n{0} {1}\n{2}\n{3}", species.GetPowerSkill(), species.GetPowerSkillText(),
                          species.GetMonTypeText(), species.RawPartyBuffDescText());
        }
        case INVENTORY_TYPE::ITEM: return record.GetDetail();
        default: return "";
    }
}

}  // namespace

void UI_QuickDetailMenu::InitParts() {
    mainRext = Part<Box>("main_box");
    detailRec = Part<Box>("text");
    detail_text = Part("text")->GetInChildren<Label>(Inactive::Include);
    minAliveTime = 0;
}

Routine UI_QuickDetailMenu::InitFn() {
    // EndFn leaves invData set, so a record from an earlier opening may still be here. Testing the
    // text first keeps it from hiding a new message.
    if (overrideText.empty() && invData) {
        detail_text->SetText(Format("<size=12><color=#09CDFF>{0}</color></size>\n", invData->GetName()) +
                             Summary(*invData));
    } else {
        detail_text->SetText(overrideText);
    }
    co_await EndOfFrame();
    co_await EndOfFrame();
    Place();
    co_await NextFrame();
}

void UI_QuickDetailMenu::Place() {
    const Vec2 size = detailRec->size();
    if (overridePoint) {
        mainRext->SetSize({kAlertWidth, size.y});
        mainRext->SetAnchoredPosition(*overridePoint);
        return;
    }
    Vec2 localpoint = object().Get<Box>()->FromScreen(Input::PointerPosition());
    // Half the height plus 30 leaves a gap of 30 between the pointer and the lower edge: a box 100
    // high is raised by 80.
    localpoint.y += size.y / 2 + kAboveFinger;
    // A box of 200 by 100 gives {50, 200}, so x stays between -50 and 50. A box 400 wide gives -50
    // for x: max lifts x to at least 50, then min brings it down to -50, wherever the pointer is.
    const Vec2 bound = kReach - size / 2.f;
    // Not a clamp: the bounds cross for a box that is larger than the area.
    for (const int axis : {0, 1}) localpoint[axis] = std::min(std::max(localpoint[axis], -bound[axis]), bound[axis]);
    mainRext->SetSize(size);
    mainRext->SetAnchoredPosition(localpoint);
}

Routine UI_QuickDetailMenu::AfterFadeInFn() {
    // Zero or less means that the box does not close by itself.
    if (autoCloseTime <= 0) co_return;
    co_await Seconds(autoCloseTime);
    CloseWhenAble();
}

Routine UI_QuickDetailMenu::EndFn() {
    autoCloseTime = 0;
    overrideText.clear();
    overridePoint.reset();
    co_await NextFrame();
}

}  // namespace gf
