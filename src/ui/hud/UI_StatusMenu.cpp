/*
 * Draws three gauges with their texts and a mini-map that has three sizes. InitFn prepares the
 * gauges and the map once a map exists; after that UpdateMe feeds them from the playing data and
 * the player's position. Texts are set only when CalGauge returns true, and Forget is called where
 * a redraw must be forced. The map button changes the saved map status, which INITMapCore copies
 * into mapStatus and UpdateMe_Map then follows.
 */
#include "ui/hud/UI_StatusMenu.h"

#include "core/Define.h"
#include "core/DefineUI.h"
#include "core/GameMainController.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Format.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "field/actor/Player.h"
#include "field/map/MapData.h"
#include "rules/CharacterParameter.h"
#include "rules/PlayingData.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

constexpr int SkipEveryXFrame = 4;
/// The side of the whole map's picture.
constexpr float innerFrameSize = 300;
constexpr float kSmallFrame = 100, kClosedFrame = 30;
/// From the marker's tip up to its middle.
constexpr Vec2 kMarkerLift{0, 8};

}  // namespace

void UI_StatusMenu::InitParts() {
    hp = {{Part<Image>("hp_gauge")}, Part<Label>("hp_text")};
    sp = {{Part<Image>("sp_gauge")}, Part<Label>("sp_text")};
    exp = {{Part<Image>("exp_gauge")}, Part<Label>("exp_text")};
    map = Part<Image>("map_img");
    maprect = Part<Box>("map_img");
    map_frame = Part<Box>("map_frame");
    player_img = Part<Box>("player_img");
    OnClick("map_btn", [this] { CycleMap(); });
    OnClick("world_map_btn", [] { SubMenuManager::Instance()->ShowWorldMap(); });
}

Routine UI_StatusMenu::InitFn() {
    // The last closing may have cut a glide short.
    for (Gauge* gauge : {&hp, &sp, &exp}) gauge->bar->fill = gauge->Ratio();
    // GenMap reads CurrentMap without a test, so this wait has to come first.
    co_await WaitUntil([] { return static_cast<bool>(MapData::Instance()->CurrentMap); });
    GenMap();
    INITMapCore();
    co_await NextFrame();
}

void UI_StatusMenu::UpdateMe() {
    const Ref<PlayingData> playing = PlayingData::Instance();
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!playing || !playing->IsReady || !player) return;
    // Four calls draw and the fifth does not: the count runs 1, 2, 3, 4, then 5 sets it back to 0
    // and returns.
    if (++currentFrameCount > SkipEveryXFrame) {
        currentFrameCount = 0;
        return;
    }

    const CharacterParameter& stats = *player->charparam();
    // exchange stores the new id and hands back the old one, so the gauges forget once per change
    // of character and not on each call.
    if (std::exchange(lastMId, stats.MMonster_id) != stats.MMonster_id) {
        for (Gauge* gauge : {&hp, &sp, &exp}) gauge->Forget();
    }
    if (hp.CalGauge(*this, playing->CurrentPlayerHP, playing->CurrentPlayerMAXHP)) {
        hp.text->SetText(DefineUI::HPSPTextCal(hp.val, hp.maxval));
    }
    if (sp.CalGauge(*this, playing->CurrentPlayerSP, playing->CurrentPlayerMAXSP)) {
        sp.text->SetText(DefineUI::HPSPTextCal(sp.val, sp.maxval));
    }
    // A new main character is drawn before the mirror has taken its level, often with the same experience: the level
    // alone must redraw the text.
    const int level = playing->CurrentPlayerLevel;
    if (std::exchange(shownLevel, level) != level) exp.Forget();
    // At the top level the experience no longer counts: the gauge gets the constant pair 0 and 1,
    // and the text says MAX in place of a percentage.
    if (level >= Define::MAX_CHAR_LEVEL) {
        if (exp.CalGauge(*this, 0, 1)) exp.text->SetText(Format("LV {0} MAX", level));
    } else if (exp.CalGauge(*this, stats.CurrentLevelFloorExp(), stats.MaxExp())) {
        // Level 12 with a ratio of 0.345 reads "LV 12(34.5%)".
        exp.text->SetText(Format("LV {0}({1:00.0}%)", level, exp.Ratio() * 100));
    }
    UpdateMe_Map(Vec2(player->object().position()));
}

void UI_StatusMenu::CycleMap() {
    const auto saves = PlayingDataSaveManager::Instance();
    MAP_STATUS& status = saves->pData.UI_Status_Map_STATUS;
    switch (status) {
        case MAP_STATUS::HIDE: status = MAP_STATUS::NORMAL; break;
        case MAP_STATUS::NORMAL: status = MAP_STATUS::FULL; break;
        case MAP_STATUS::FULL: status = MAP_STATUS::HIDE; break;
    }
    saves->Save();
    INITMapCore();
}

// Has to run after each change of the saved status, since mapStatus is only a copy of it. NORMAL
// fixes the marker in the middle of the small frame and FULL fixes the picture; UpdateMe_Map moves
// the other of the two. HIDE shrinks the frame and switches both off.
void UI_StatusMenu::INITMapCore() {
    const auto showFrame = [this](float side) {
        map_frame->SetSize(Vec2(side));
        player_img->object().SetActive(mapStatus != MAP_STATUS::HIDE);
        map->object().SetActive(mapStatus != MAP_STATUS::HIDE);
    };
    mapStatus = PlayingDataSaveManager::Instance()->pData.UI_Status_Map_STATUS;
    switch (mapStatus) {
        case MAP_STATUS::FULL:
            showFrame(innerFrameSize);
            maprect->SetAnchoredPosition(Vec2(0));
            break;
        case MAP_STATUS::NORMAL:
            showFrame(kSmallFrame);
            player_img->SetAnchoredPosition(Vec2(kSmallFrame / 2) + kMarkerLift);
            break;
        case MAP_STATUS::HIDE: showFrame(kClosedFrame); break;
    }
}

void UI_StatusMenu::GenMap() {
    const auto data = MapData::Instance();
    // An empty lastMap differs from any map, so the first opening sets the picture, and later ones
    // only when the map is another.
    if (std::exchange(lastMap, data->CurrentMap->currentMap) != data->CurrentMap->currentMap) {
        map->SetSprite(data->CurrentMapSprite);
    }
}

void UI_StatusMenu::UpdateMe_Map(Vec2 player) {
    const Ref<Map> current = MapData::Instance()->CurrentMap;
    if (!current) return;
    // Scales a field position to the picture: on a map of size 60 one unit is 300 / 60 = 5, so
    // (10, 20) becomes (50, 100).
    const Vec2 onMap = player * (innerFrameSize / static_cast<float>(current->mapSize));
    if (mapStatus == MAP_STATUS::NORMAL) {
        // The picture slides the opposite way, which keeps the player's spot under the fixed
        // marker: for (50, 100) it goes to (0, -50), and that spot lands on (50, 50).
        maprect->SetAnchoredPosition(Vec2(kSmallFrame / 2) - onMap);
    } else if (mapStatus == MAP_STATUS::FULL) {
        player_img->SetAnchoredPosition(onMap + kMarkerLift);
    }
}

}  // namespace gf
