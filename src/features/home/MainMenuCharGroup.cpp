/*
 * Shows the main character's HP, SP, experience, level and clover rank, with a preview of the
 * character. OnCreate looks up the gauges and texts once, and FillWhenReady waits for the player
 * before it calls InitGuage. The values come from PlayingData, except the clover rank, which is
 * read from the player.
 */
#include "features/home/MainMenuCharGroup.h"

#include "core/Define.h"
#include "core/DefineUI.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/ObjectPart.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "field/actor/Player.h"
#include "presentation/actor/CharPreview.h"
#include "rules/CharacterParameter.h"
#include "rules/PlayingData.h"

namespace gf {
namespace {

// A whole of 0 or less gives an empty gauge instead of a division by zero. 30 of 120 gives 0.25.
float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

void MainMenuCharGroup::OnCreate() {
    const Ref<ObjectPart> parts = ExClass::Parts(object());
    // Takes the members by reference, so that each call fills one gauge and its text from the
    // group of that key.
    const auto bind = [&](const char* key, Ref<Image>& gauge, Ref<Label>& text) {
        const Ref<ObjectPart> group = parts->Get<ObjectPart>(key);
        gauge = group->Get<Image>("guage_img");
        text = group->Get<Label>("text");
    };
    bind("hp_group", hpGuage, hpText);
    bind("sp_group", spGuage, spText);
    bind("exp_group", expGuage, expText);
    prev = parts->Get<CharPreview>("char_preview");
}

Routine MainMenuCharGroup::FillWhenReady() {
    // InitGuage uses CurrentPlayer without testing it, so it must not run before this wait is
    // over. Whoever calls it directly has to see to that too.
    co_await WaitUntil([] { return static_cast<bool>(GameMainController::ReadyPlayer()); });
    InitGuage();
    prev->SetByCurrentEquip(true);
}

void MainMenuCharGroup::InitGuage() {
    const Ref<ObjectPart> parts = ExClass::Parts(object());
    const PlayingData& data = *PlayingData::Instance();
    parts->Get<Label>("clover_text")
        ->SetText(ToText(GameMainController::Instance()->CurrentPlayer->charparam()->CloverRank));

    hpGuage->fill = Share(data.CurrentPlayerHP, data.CurrentPlayerMAXHP);
    hpText->SetText(DefineUI::HPSPTextCal(data.CurrentPlayerHP, data.CurrentPlayerMAXHP));
    spGuage->fill = Share(data.CurrentPlayerSP, data.CurrentPlayerMAXSP);
    spText->SetText(DefineUI::HPSPTextCal(data.CurrentPlayerSP, data.CurrentPlayerMAXSP));

    const auto [gained, needed] = data.CurrentExpPercent();
    expGuage->fill = Share(gained, needed);
    // The percentage comes from the gauge just set, so both agree: 45 of 200 fills it to 0.225. At
    // the highest level the text is MAX, whatever the share.
    expText->SetText(data.CurrentPlayerLevel == Define::MAX_CHAR_LEVEL ? "MAX" : ToText(expGuage->fill, "0.00%"));
    parts->Get<Label>("level_text")->SetText(Format("Lv {0}", data.CurrentPlayerLevel));
}

}  // namespace gf
