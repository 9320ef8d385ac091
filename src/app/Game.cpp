#include "app/Game.h"

#include "app/ComponentTypes.h"
#include "engine/Frame.h"
#include "engine/audio/AudioDevice.h"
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

void Game::PlayInWindow(const Options& options) {
    Window window("Glimmerfold", Window::Display::Desktop);
    const AudioDevice sound;
    const Game game(options);
    for (FramePacer pacer; !Device::IsQuitRequested();) {
        const double seconds = pacer.WaitForNextFrame();
        if (!window.PumpEvents()) break;
        RunFrame(seconds);
        window.Show();
    }
}

}  // namespace gf
