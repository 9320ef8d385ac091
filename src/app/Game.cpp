#include "app/Game.h"

#include <functional>

#include "app/ComponentTypes.h"
#include "app/StartRefusal.h"
#include "core/startup/SystemInit.h"
#include "engine/Frame.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/object/Scenes.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"

namespace gf {

std::string Game::Version() { return "Glimmerfold " + std::string(Device::AppVersion()); }

Game::Game(const Options& options) {
    AddComponentTypes();
    SystemInit::Refusal.clear();
    try {
        services_.emplace(options);
    } catch (const std::exception& failure) {
        // The launch screen is not reached: the scene of a failure alone tells the player.
        LogError(failure.what());
        SystemInit::Refusal = ToldOfFailedStart(failure);
        Scenes::Load("Failure");
        return;
    }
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

}  // namespace

void Game::PlayInWindow(const Options& options) {
    Window window("Glimmerfold", Window::Display::Desktop);
    const AudioDevice sound;
    {
        const Game game(options);
        RunUntilClosed(window);
    }
    // Closing the window on a refused start is no success either.
    if (!SystemInit::Refusal.empty()) throw ShownFailure(SystemInit::Refusal);
}

}  // namespace gf
