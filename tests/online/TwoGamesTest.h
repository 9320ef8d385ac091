#pragma once

#include <functional>
#include <optional>
#include <string>

#include "online/OnlineTest.h"
#include "support/Process.h"

namespace gf {

/// Two games on the real clock against a real server and broker. The host is this process, and plays in English. The
/// guest is a pilot in Japanese, which is told what to do through a pipe and stands still in between.
class TwoGamesTest : public OnlineTest {
protected:
    enum Seat { host, guest };

    /// What the server printed for players to join with.
    struct JoinLine {
        std::string serverPort, brokerPort;
        /// The options of ./run, which the guest starts with.
        std::string options;
    };

    ~TwoGamesTest() override;

    /// Starts the server with these options added, and joins the host by the printed line alone.
    JoinLine StartServer(const std::string& serverOptions);
    void StopServer();

    /// Leaves both players in the first town, with a hat, and known to the server: Cocoa, the host, and Mint beside.
    void PrepareBothPlayers();
    /// The guest's game, with these options of ./run. The host's starts at its first command.
    void StartGuest(const std::string& joinOptions);

    /// Whether the command succeeded. An error in either game's log ends the test.
    bool Try(Seat seat, const std::string& command);
    /// Keeps both games running until it holds.
    void Until(const std::string& what, const std::function<bool()>& condition);
    void Await(Seat seat, const std::string& check);
    /// Presses until it has had its effect, since a button is deaf while its menu opens.
    void Do(Seat seat, const std::string& press, const std::string& effect);
    void Chat(Seat seat, const std::string& tab, const std::string& message);
    /// The host makes a party and invites the guest, who accepts once `whileInvited` has run. Both then read the host's
    /// welcome in party chat. Gives the cell where the guest stood.
    Cell FormAParty(const std::string& guestKey, const std::function<void()>& whileInvited = {});
    void Shots(const std::string& name);

    static constexpr int kHat = 103;
    const TempFolder folder_;

private:
    void Prepare(const std::string& name, const std::string& language, float sideways);
    void Idle();
    std::string AskHost(const std::string& command);
    std::string AskGuest(const std::string& command);

    std::optional<Process> server_, guest_;
    int toGuest_ = -1;
};

}  // namespace gf
