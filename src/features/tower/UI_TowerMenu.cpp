/*
 * Shows the floor's title, level and reward, then closes kShownSeconds after the fade-in. InitFn
 * dereferences `data`, so the opener must set it first. RewardRecord turns the mission's reward
 * into a record the icon can show.
 */
#include "features/tower/UI_TowerMenu.h"

#include "data/gift/TUserGift.h"
#include "data/master/MMission.h"
#include "data/master/MMonster.h"
#include "engine/canvas/Label.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/icon/AllIcon.h"

namespace gf {
namespace {

constexpr float kShownSeconds = 2;

std::shared_ptr<InventoryDataUI> RewardRecord(const MMission& mission) {
    if (mission.isMonsterEgg()) return InventoryDataConnector::DoConvertData(MMonster::Get(mission.MonsterId()));
    // This gift only carries the type, target and count into DoConvertData; it is not stored for
    // the player here.
    const auto gift = std::make_shared<TUserGift>();
    gift->giftId = 1;
    gift->giftType = mission.giftType;
    gift->targetId = mission.rewardId;
    gift->count = mission.rewardCount;
    gift->noLimit = true;
    return InventoryDataConnector::DoConvertData(gift);
}

}  // namespace

Routine UI_TowerMenu::InitFn() {
    Part<Label>("title_text")->SetText(data->Title());
    Part<Label>("lv_text")->SetText("Lv." + std::to_string(level));
    Part<Label>("rewardname")->SetText(data->RewardText());
    Part<AllIcon>("allicon")->Show(RewardRecord(*data));
    co_await NextFrame();
}

Routine UI_TowerMenu::AfterFadeInFn() {
    co_await Seconds(kShownSeconds);
    Close();
}

}  // namespace gf
