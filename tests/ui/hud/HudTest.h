#pragma once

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
    static std::string TextOf(std::string_view path) { return Part<Label>(path).PlainText(); }
};

}  // namespace gf
