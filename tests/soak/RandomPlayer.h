#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace gf {

/// Plays by chance, through pilot commands. It mostly presses what can be pressed, and prefers what it has pressed
/// least, which takes it deep into the menus. Its operations throw std::runtime_error with the last commands.
class RandomPlayer {
public:
    RandomPlayer(uint64_t seed, std::function<void(const std::string&)> run) : dice_(seed), run_(std::move(run)) {}

    /// Makes that many taps, holds and drags, and checks the wallet after each.
    void Play(int inputs);
    /// Leaves whatever is open. Gives up, and so has found a screen that cannot be left, after minutes of trying.
    /// Only by way of buttons that lead out, where `onlyWaysOut` says so: a button such as a character's candy, pressed
    /// on the way, would spend what a caller means to use next.
    void ReturnToField(bool onlyWaysOut = false);
    static bool IsFieldFree();

    /// How often each button was pressed, by its path.
    const std::map<std::string, int>& pressed() const { return pressed_; }

private:
    struct Button {
        std::string path, label;
        Vec2 point;
    };

    /// The one that a press can reach and that has the lowest cost.
    std::optional<Button> ChooseButton(const std::function<float(const Button&)>& cost);
    std::string AnyButton();
    std::string AnyWayOut(bool only);
    std::string AnythingOnTheField();
    std::string AnyPoint();
    void MakeInput();
    void Do(const std::string& command);
    [[noreturn]] void Fail(const std::string& problem);

    RandomStream dice_;
    std::function<void(const std::string&)> run_;
    std::map<std::string, int> pressed_, familiarity_;
    std::deque<std::string> lastCommands_;
};

}  // namespace gf
