#pragma once

#include "core/Define.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/object/Template.h"
#include "support/LiveTest.h"
#include "ui/effect/UIObjectManager.h"
#include "ui/effect/WindowsManager.h"
#include "ui/menu/UI_ManagerCore.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {

/// A test in English, with the real overlays and a pointer. Objects are named by the end of their path, and must be
/// active.
class MenuTest : public LiveTest {
protected:
    void SetUp() override {
        LiveTest::SetUp();
        Define::CURRENT_LANG = LANGUAGE::ENG;
        UI_ManagerCore::Reset();
        const Ref<Object> root = LoadTemplate("shared/overlays")->Clone();
        root->Add<WindowsManager>();
        root->Add<UIObjectManager>();
        overlays = root->Add<GlobalMenuManager>();
        RunSeconds(0.25f);  // No button takes a press in the game's first moments.
    }

    /// Takes the children of a new canvas, as a YAML map in braces.
    static Ref<Object> Show(const std::string& children) {
        const Ref<Object> canvas = Spawn("{Canvas: {}, children: " + children + "}");
        RunFrames(2);
        return canvas;
    }

    template <class T>
    static Ref<T> Find(std::string_view name) {
        return Object::FindActive(name)->Get<T>();
    }
    static bool IsShown(std::string_view name) { return static_cast<bool>(Object::FindActive(name)); }
    static std::string TextOf(std::string_view name) { return Find<Label>(name)->PlainText(); }
    static Vec2 CentreOf(std::string_view name) { return Find<Box>(name)->ScreenRect().Center(); }

    static void Down(Vec2 point) { Post(InputEvent::Kind::PointerDown, point); }
    static void Move(Vec2 point) { Post(InputEvent::Kind::PointerMove, point); }
    static void Up(Vec2 point) { Post(InputEvent::Kind::PointerUp, point); }
    static void Tap(Vec2 point, float heldSeconds = 0) {
        Down(point);
        RunSeconds(heldSeconds);
        Up(point);
    }
    static void Tap(std::string_view name, float heldSeconds = 0) { Tap(CentreOf(name), heldSeconds); }

    Ref<GlobalMenuManager> overlays;

private:
    static void Post(InputEvent::Kind kind, Vec2 point) {
        Input::Post({kind, point});
        RunFrames();
    }
};

}  // namespace gf
