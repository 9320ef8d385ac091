#pragma once

#include "data/player/DbHelperPlayer2.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Label.h"
#include "field/actor/Player.h"
#include "rules/CharacterParameter.h"
#include "support/FieldTest.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {

class HudTest : public FieldTest {
protected:
    static SubMenuManager& Hub() { return *SubMenuManager::Instance(); }
    static CharacterParameter& Stats() { return *Hero().charparam(); }

    /// A path below the hub, which may leave out objects in between.
    static Ref<Object> Below(std::string_view path) {
        Ref<Object> found = Hub().object();
        for (const std::string& name : Split(path, '/')) found = found->FindBelow(name);
        return found;
    }
    template <class T>
    static T& Part(std::string_view path) {
        return *Below(path)->Get<T>();
    }
    static bool Shown(std::string_view path) { return Below(path)->IsActive(); }
    /// Before the field: every panel of the HUD opens on it as a newcomer leaves them, the tracker with the three
    /// quests that come first.
    static void OpenEveryPanel() {
        Saved().UI_Status_ON = Saved().UI_Skill_ON = Saved().UI_Log_ON = Saved().UI_QuestView_ON = true;
        Saved().UI_Status_Map_STATUS = MAP_STATUS::NORMAL;
        // Ten of any monster, eight Whiplets, and a visit to the town.
        for (const int quest : {2000000001, 2000000002, 2000000006})
            DbHelperPlayer2::Instance()->GetTUserMission(quest);
    }
    static std::string TextOf(std::string_view path) { return Part<Label>(path).PlainText(); }
};

}  // namespace gf
