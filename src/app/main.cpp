/*
 * Reads the command line into the game's options, plays the game in a window and turns the outcome
 * into an exit code: 0 after a normal end, 1 after a failure.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/window/Window.h"

int main(int argc, char** argv) {
    gf::Game::Options options;
    CLI::App commandLine("Glimmerfold, a sweet little online action RPG. The mouse is your finger.", "glimmerfold");
    commandLine.set_version_flag("--version", gf::Game::Version());
    // Each option is bound to its field by reference and written during the parse, so a switch
    // that is not given leaves the field at its default.
    commandLine.add_option("--data", options.dataFolder, "The folder for saves and settings")->option_text("DIR");
    commandLine.add_option("--server", options.server, "Play on that server rather than alone")->option_text("URL");
    commandLine.add_option("--broker", options.broker, "Meet other players through that broker")->option_text("URL");
    commandLine.add_option("--scene", options.firstScene, "Open that scene instead of the game")->option_text("NAME");
    // The macro returns from main by itself on a bad argument, and also after printing the help or
    // the version, so no window opens then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        gf::Game::PlayInWindow(options);
        // The handlers are tried in order, so ShownFailure has to stay ahead of the general one,
        // which would show a message of its own.
        return 0;
    } catch (const gf::Game::ShownFailure&) {
        return 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        // There is no window of the game's own to show it in. The box may not have the letters for Japanese.
        gf::Window::ShowFailure("Glimmerfold", fmt::format("The game could not start.\n\n{}", failure.what()));
        return 1;
    }
}
