#include "app/Game.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

#include "app/ComponentTypes.h"
#include "core/startup/SystemInit.h"
#include "engine/Frame.h"
#include "engine/audio/AudioDevice.h"
#include "engine/canvas/Label.h"
#include "engine/device/Device.h"
#include "engine/object/Scenes.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"

namespace gf {

std::string Game::Version() { return "Glimmerfold " + std::string(Device::AppVersion()); }

Game::Game(const Options& options) : services_(options) {
    AddComponentTypes();
    Scenes::Load(options.firstScene);
}

Game::~Game() { DestroyWorld(); }

namespace {

/// Until the player closes the window. `eachFrame` runs before each frame.
void RunUntilClosed(Window& window, const std::function<void()>& eachFrame = {}) {
    for (FramePacer pacer; !Device::IsQuitRequested();) {
        const double seconds = pacer.WaitForNextFrame();
        if (!window.PumpEvents()) break;
        if (eachFrame) eachFrame();
        RunFrame(seconds);
        window.Show();
    }
}

/// The launch screen's account of a failed start, for one that failed before the game had any scene.
void ShowFailure(Window& window, const std::string& reason) {
    AddComponentTypes();
    Scenes::Load("Failure");
    RunUntilClosed(window, [&reason] {
        const Ref<Object> label = Object::FindActive("Canvas/failure/reason");
        if (label && label->Get<Label>()->text() != reason) label->Get<Label>()->SetText(reason);
    });
    DestroyWorld();
}

}  // namespace

void Game::PlayInWindow(const Options& options) {
    Window window("Glimmerfold", Window::Display::Desktop);
    const AudioDevice sound;
    std::optional<Game> game;
    try {
        game.emplace(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        ShowFailure(window, failure.what());
        throw ShownFailure(failure.what());
    }
    RunUntilClosed(window);
    // Closing the window on a refused start is no success either.
    if (!SystemInit::Refusal.empty()) throw ShownFailure(SystemInit::Refusal);
}

}  // namespace gf
