/*
 * Draws one tracked quest: progress text, a warp button while the quest is open and a clear button
 * once it is done. These are refreshed on every reload, while the title is rebuilt only on a
 * change of quest or language. Rows passed in must have a mission record, since it is used
 * unchecked; RandomQuestManager::CurrentQuests() returns only such rows.
 */
#include "features/quest/QuestViewItem.h"

#include "combat/skill/SkillManager.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/master/MMission.h"
#include "data/player/TUserMission.h"
#include "engine/canvas/Label.h"
#include "features/item/UseItemManager.h"
#include "features/quest/UI_RandomQuestReceiveMenu.h"
#include "field/actor/Player.h"
#include "ui/button/CommonButton.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

void AskToWarp(MAPENUM target, int plusLevel) {
    const auto warp = [target, plusLevel] {
        // Without a ready player there is no skill to stop, and the warp goes ahead all the same.
        if (const Ref<Player> player = GameMainController::ReadyPlayer()) player->skillManager->StopSkill();
        UseItemManager::Instance()->WarpToAny(target, "any", plusLevel);
    };
    GlobalMenuManager::Instance()->ShowAlert(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_Doyouwanttowarpntoquestarea), "",
                                             nullptr, warp, [] {});
}

}  // namespace

void QuestViewItem::SetData(const TUserMission& row) {
    // Forgets the shown quest, so the title is written again even if the row gets the same quest
    // in the same language.
    missionId = -1;
    ReloadData(row);
}

void QuestViewItem::ReloadData(const TUserMission& row) {
    detailText()->SetText(row.ProgressString());
    SetWarp(row);
    clearBtn()->pointerUpAction = UI_RandomQuestReceiveMenu::Show;
    // SetWarp() hides its button for a cleared quest, so the two buttons do not show together.
    clearBtn()->object().SetActive(row.IsClear());
    OnMissionChange(row);
}

void QuestViewItem::OnMissionChange(const TUserMission& row) {
    // The language is compared too, because the title text depends on it while the id stays the
    // same.
    if (missionId == row.missionId && language_ == Define::CURRENT_LANG) return;
    missionId = row.missionId;
    language_ = Define::CURRENT_LANG;
    const std::shared_ptr<MMission> mission = row.MMission();
    ExClass::Parts(object())->Get<Label>("title")->SetText("<size=7><b>" + mission->Title() + "</b></size>\n" +
                                                           mission->targetString());
}

void QuestViewItem::SetWarp(const TUserMission& row) {
    const std::shared_ptr<MMission> mission = row.MMission();
    const std::optional<MAPENUM> target = row.IsClear() ? std::nullopt : mission->WarpTarget();
    warpBtn()->object().SetActive(target.has_value());
    // The previous action stays on the hidden button; it is replaced below before a later target
    // can use it.
    if (!target) return;
    // Map and level are copied, so the tap does not depend on the row or the mission still being
    // there.
    warpBtn()->pointerUpAction = [map = *target, plusLevel = mission->warpTargetPlusLevel] {
        AskToWarp(map, plusLevel);
    };
}

Ref<Label> QuestViewItem::detailText() const { return ExClass::Parts(object())->Get<Label>("detail"); }

Ref<CommonButton> QuestViewItem::warpBtn() const { return ExClass::Parts(object())->Get<CommonButton>("warp"); }

Ref<CommonButton> QuestViewItem::clearBtn() const { return ExClass::Parts(object())->Get<CommonButton>("clear_btn"); }

}  // namespace gf
