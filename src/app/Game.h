#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "app/Services.h"

namespace gf {

/// The running game, from the request for its first scene until its objects have been destroyed. Whoever holds it runs
/// the frames.
class Game {
public:
    struct Options : Services::Options {
        std::string firstScene = "Launch";
    };

    /// A failure to start that the window, and stderr, have shown until the player closed it.
    struct ShownFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static std::string Version();
    /// Plays until the window is closed. Throws a ShownFailure, once the window has shown it, for a start that was
    /// refused.
    static void PlayInWindow(const Options& options);

    /// Where the services will not start, the scene of a failure tells the player why, and SystemInit::Refusal holds
    /// it.
    explicit Game(const Options& options);
    ~Game();

private:
    std::optional<Services> services_;
};

}  // namespace gf
