/*
 * Builds a preview for each gacha of the sheet and leaves only the first one visible. ReInit
 * decides whether a rebuild is due, and Rebuild loads the previews one after another. OnDisable
 * sees from complete_ whether that work was finished.
 */
#include "features/home/MainMenuGachaGroup.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "core/ObjectPart.h"
#include "core/pool/ObjectPool.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MPickupGachas.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "features/gacha/GachaDisplay.h"
#include "online/InternetStatus.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {

void MainMenuGachaGroup::ReInit() {
    const int hour = InternetStatus::Instance()->internetTime().Hour();
    if (hour == lastinitHour && builtIn_ == Define::CURRENT_LANG) return;
    // Stored before the rebuild starts, so that further calls in the same hour do not start it
    // over while it is still loading.
    lastinitHour = hour;
    builtIn_ = Define::CURRENT_LANG;
    // Two rebuilds at once would both add previews to this object.
    rebuild_.Stop();
    rebuild_ = StartRoutine(Rebuild());
}

void MainMenuGachaGroup::OnDisable() {
    // No hour equals -1, so the next ReInit builds again.
    if (!complete_) lastinitHour = -1;  // Closing the menu has cut the rebuild short.
}

Routine MainMenuGachaGroup::Rebuild() {
    complete_ = false;
    ExClass::Clear(object());
    int tab = 0;
    for (const auto& gacha : CsvReaderHelper::Instance()->gachaList()) {
        const Ref<ObjectPart> preview = ObjectPool::Instance()->GetNormal<ObjectPart>(PoolEnum::gacha_preview_content);
        GachaDisplay::ShowBanner(*preview, *gacha);
        preview->object().SetParent(object(), Keep::LocalPlacement);
        // Hidden before its picture loads, so that it never covers the first.
        preview->object().SetActive(tab == 0);
        preview->Get<Label>("gacha_btn_text")->SetText(ToText(gacha->price));
        // The number is copied into each handler. The gacha menu builds its pages from the same
        // list, so it also names the page to open.
        preview->Get<CommonButton>("btn")->pointerUpAction = [tab] { SubMenuManager::Instance()->ShowGacha(tab); };
        co_await GachaDisplay::ShowPrize(preview, gacha->GachaType(), gacha->showId1);
        ++tab;
    }
    // Reached only after the last preview has loaded; a rebuild that is stopped leaves the flag
    // false.
    complete_ = true;
}

}  // namespace gf
