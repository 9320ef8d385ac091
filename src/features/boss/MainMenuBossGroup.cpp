/*
 * Keeps the home menu's boss card up to date. ReInit compares the hour, the language and the
 * levels with those of the last build, and starts ReInitIE when one differs or that build broke
 * off. ReInitIE empties the object and fills pooled cards over several frames; isComplete_ tells
 * the next ReInit whether it got to the end.
 */
#include "features/boss/MainMenuBossGroup.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "core/pool/ObjectPool.h"
#include "data/master/DbHelperMaster.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MDailyBosses.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "features/boss/BossCard.h"
#include "online/InternetStatus.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {

void MainMenuBossGroup::ReInit() {
    const int hour = InternetStatus::Instance()->internetTime().Hour();
    // A build still under way is left to go on; one that ended before its last line is done again.
    const bool wasCutShort = !isComplete_ && !rebuild_;
    if (hour == lastinitHour && language_ == Define::CURRENT_LANG && levels_ == Levels() && !wasCutShort) return;
    lastinitHour = hour;
    language_ = Define::CURRENT_LANG;
    levels_ = Levels();
    rebuild_.Stop();
    rebuild_ = StartRoutine(ReInitIE());
}

std::vector<int> MainMenuBossGroup::Levels() {
    std::vector<int> levels;
    for (const auto& boss : CsvReaderHelper::Instance()->dailyBossList()) levels.push_back(boss->currentLv);
    return levels;
}

Routine MainMenuBossGroup::ReInitIE() {
    isComplete_ = false;
    ExClass::Clear(object());
    const Rows<MDailyBosses> bosses = CsvReaderHelper::Instance()->dailyBossList();
    for (const std::shared_ptr<MDailyBosses>& boss : bosses) {
        const auto monster = DbHelperMaster::Instance()->GetMMonsterById(boss->useMonsterId);
        if (!monster) continue;
        const Ref<Object> card = ObjectPool::Instance()->GetNormal(PoolEnum::boss_preview_content);
        // Transparent until it is filled, as the waits below let frames pass with the card half
        // done.
        card->Get<CanvasGroup>()->alpha = 0;
        card->SetParent(object(), Keep::LocalPlacement);
        co_await NextFrame();

        const Ref<ObjectPart> parts = ExClass::Parts(card);
        parts->Get<Label>("name_text")->SetText(ExClass::Text(MTEXT_NUM::UI_MENU_RaidBoss));
        co_await BossCard::Fill(parts, boss, monster);
        parts->Get<CommonButton>("btn")->pointerUpAction = [] { SubMenuManager::Instance()->ShowBoss(); };
        // The count includes this card: the first one made stays on show, and later ones are
        // filled and switched off.
        if (object().ChildCount() > 1) {
            card->SetActive(false);
        } else {
            card->Get<CanvasGroup>()->alpha = 1;
            co_await NextFrame();
        }
    }
    isComplete_ = true;
}

}  // namespace gf
