/*
 * Fills the parts that show a boss: the monster's picture, then the reward for joining, then the
 * one for the kill. The three are awaited in turn, so a caller that awaits Fill goes on only once
 * the last has ended.
 */
#include "features/boss/BossCard.h"

#include "core/ExClass.h"
#include "data/master/MMonster.h"
#include "data/sheets/MDailyBosses.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace gf::BossCard {

Routine Fill(Ref<ObjectPart> card, std::shared_ptr<MDailyBosses> boss, std::shared_ptr<MMonster> monster) {
    co_await monster->GetIcon([head = card->Get<Image>("head_img")](SpritePtr icon) {
        if (head) head->sprite = std::move(icon);
    });
    co_await ShowReward(card, boss, Reward::Join);
    co_await ShowReward(card, boss, Reward::Kill);
}

Routine ShowReward(Ref<ObjectPart> card, std::shared_ptr<MDailyBosses> boss, Reward reward) {
    const bool forJoining = reward == Reward::Join;
    // Join is 1 and Kill follows as 2, so the kill reward's parts begin with "item2_".
    const std::string slot = Format("item{0}_", static_cast<int>(reward));
    const std::string heading =
        ExClass::Text(forJoining ? MTEXT_NUM::UI_BOSS_BossChallengeReward : MTEXT_NUM::UI_BOSS_BossKillReward);
    const Ref<Label> label = card->Get<Label>(slot + "text");
    label->SetText(heading);

    // This function is no coroutine: it hands back the reward's routine and returns, so both
    // callbacks hold copies of what they use, not references to its locals.
    const auto showPictures = [card, slot](const std::array<SpritePtr, 2>& pictures) {
        const auto& [icon, frame] = pictures;
        card->Get(slot + "frame")->SetActive(icon != nullptr);
        card->Get<Image>(slot + "img")->sprite = icon;
        card->Get<Image>(slot + "frame")->sprite = frame;
    };
    const auto showText = [label, heading](const std::string& text) {
        if (!text.empty()) label->SetText(heading + "\n" + text);
    };
    return forJoining ? boss->JoinReward(showPictures, showText) : boss->KillReward(showPictures, showText);
}

}  // namespace gf::BossCard
