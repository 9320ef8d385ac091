#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "field/map/GroundPosition.h"
#include "support/PlayTest.h"

namespace gf {

class DbHelperPlayer;
class Player;
class PlayingDataSave;

/// Plays the real game on the field, as a player who has finished the tutorial.
class FieldTest : public PlayTest {
protected:
    /// Puts the real town back, for the next test in this process.
    ~FieldTest() override;

    /// Starts a new game and stops in the lobby, where Saved() and Owned() can be prepared. Harmless when repeated.
    void ReachLobby();
    /// Goes from the lobby, or by a warp, to that map's warp of that name, and waits until the field moves.
    void Enter(MAPENUM map, const std::string& spawn = "main");
    /// Enters a bare town of 30 x 30 cells at (15, 15), with no monsters and only those cells blocked.
    void EnterYard(const std::vector<Cell>& blocked = {});

    static PlayingDataSave& Saved();
    static DbHelperPlayer& Owned();
    static Player& Hero();
    /// Taps the cell and waits until the main character has stopped.
    void WalkTo(Cell cell);
    void Wait(float seconds) { Play("wait " + std::to_string(seconds)); }

    /// The lobby's button that the first Enter presses.
    std::string startButton = "start_offline_btn";

private:
    bool started_ = false;
    /// The real town's file, while the yard stands in for it.
    std::optional<std::string> town_;
};

}  // namespace gf
