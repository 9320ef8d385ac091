#pragma once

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
    /// Plays until the window is closed. Throws std::runtime_error with a message for the player, a ShownFailure
    /// once the window has shown it.
    static void PlayInWindow(const Options& options);

    explicit Game(const Options& options);
    ~Game();

    const Services& services() const { return services_; }

private:
    Services services_;
};

}  // namespace gf
