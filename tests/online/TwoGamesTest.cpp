/*
 * Drives two games in step: commands to the host run in this process, and commands to the guest go
 * down a pipe, with the answers read from its output. Try brings both kinds of answer to a plain
 * yes or no, and Until, Await, Do and Chat are built on it, repeating until something holds or
 * patience runs out. While one side is waited for, the other keeps running, since Until idles both
 * games between checks. The order is StartServer, PrepareBothPlayers, StartGuest, because the
 * guest needs the printed options, the environment and its saved folder.
 */
#include "online/TwoGamesTest.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>

#include "data/player/DbHelperPlayer.h"
#include "engine/base/Random.h"
#include "engine/object/Clock.h"
#include "field/map/MapData.h"

namespace gf {
namespace {

// Bounds both one wait in Until and one answer from the guest.
constexpr double kPatienceSeconds = 90;

}  // namespace

TwoGamesTest::~TwoGamesTest() {
    // A test that throws between rigging the dice and freeing them would otherwise leave them
    // rigged for the next.
    GameRandom().Rig({});
    // This is the one writing end of the pipe, so closing it gives the guest the end of its input.
    if (toGuest_ >= 0) close(toGuest_);
    if (server_) StopServer();
}

TwoGamesTest::JoinLine TwoGamesTest::StartServer(const std::string& serverOptions) {
    // With exec the server takes the shell's place, so the signal in StopServer reaches the server
    // itself. The data folder is the same on each start, which lets a restart find what was stored
    // before.
    server_.emplace(fmt::format("exec '{}' --data '{}' --join-line {}",
                                (ProgramFolder() / "glimmerfold-server").string(), (folder_ / "server").string(),
                                serverOptions));
    server_->AwaitOutput("--broker ");
    const std::string output = server_->Output();
    std::smatch line;
    // Groups 1 and 2 are the key code and the password, 3 the whole run of options, 4 and 5 the
    // server's address and port, 6 and 7 the broker's.
    if (!std::regex_search(output, line,
                           std::regex(R"(GLIMMERFOLD_KEY_CODE=(\S+) GLIMMERFOLD_BROKER_PASSWORD=(\S+) ./run )"
                                      R"((--server (\S+:(\d+)) --broker (\S+:(\d+))))")))
        throw std::runtime_error("The server printed no join line: " + output);
    // The guest inherits these two from the environment, so it must be started after this.
    setenv("GLIMMERFOLD_KEY_CODE", line.str(1).c_str(), 1);
    setenv("GLIMMERFOLD_BROKER_PASSWORD", line.str(2).c_str(), 1);
    options.server = line[4];
    options.broker = line[6];
    return {line[5], line[7], line[3]};
}

void TwoGamesTest::StopServer() {
    server_->Signal(SIGTERM);
    EXPECT_EQ(server_->ExitCode(), 0) << server_->Output();
}

// Plays a short offline visit that leaves a named, hatted player in the town. `sideways` shifts
// the saved position, so that the two players do not stand on one spot.
void TwoGamesTest::Prepare(const std::string& name, const std::string& language, float sideways) {
    EarlierVisit([&] {
        options.language = language;
        startButton = "start_offline_btn";
        ReachLobby();
        Owned().UpdateName(name);
        Owned().Equip(Owned().GetEquipment(kHat, false), false);
        Enter(MAPENUM::PUD_TOWN_1001);
        Saved().lastPosition = Hero().object().position() + Vec3(sideways, 0, 0);
        Saved().UI_Log_ON = true;
        PlayingDataSaveManager::Instance()->Save();
    });
}

void TwoGamesTest::PrepareBothPlayers() {
    Prepare("Mint", "ja", -2);
    // Both visits save into the same data folder. The guest's is moved away before the host's
    // begins, and what the second leaves there stays the host's.
    std::filesystem::rename(dataFolder.path(), folder_ / "guest");
    Prepare("Cocoa", "en", 0);
    // Set last, so that the two visits above run without it.
    options.realtime = true;
}

void TwoGamesTest::StartGuest(const std::string& joinOptions) {
    const Path pipe = folder_ / "commands";
    mkfifo(pipe.c_str(), 0600);
    // Opened for reading as well, the pipe does not block here for want of a reader, nor the
    // guest's shell for want of a writer. Closing on exec keeps the guest from holding a writing
    // end of its own.
    toGuest_ = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    Play("wait 0");  // Both take their screenshots in the folder that this enters.
    guest_.emplace(fmt::format("exec '{}' --realtime --lang ja --data '{}' {} <'{}'",
                               (ProgramFolder() / "glimmerfold-pilot").string(), (folder_ / "guest").string(),
                               joinOptions, pipe.string()));
}

bool TwoGamesTest::Try(Seat seat, const std::string& command) {
    const std::string answer = seat == host ? AskHost(command) : AskGuest(command);
    if (Contains(answer, "the game logged")) throw std::runtime_error(answer);
    return answer.starts_with("ok");
}

void TwoGamesTest::Until(const std::string& what, const std::function<bool()>& condition) {
    // The condition is tested before the clock, so it gets at least one try, and the idling runs
    // after each one that fails.
    for (const double end = Clock::RealTime() + kPatienceSeconds; !condition(); Idle()) {
        if (Clock::RealTime() < end) continue;
        Shots("stuck");
        throw std::runtime_error("Waited in vain for: " + what);
    }
}

void TwoGamesTest::Await(Seat seat, const std::string& check) {
    // The 0 makes the check itself return at once; the waiting is done in Until, where both games
    // go on.
    Until(check, [&] { return Try(seat, check + " 0"); });
}

void TwoGamesTest::Do(Seat seat, const std::string& press, const std::string& effect) {
    // The effect is checked before each press, so a press that worked late is not repeated, which
    // could undo it. If the effect already holds at the start, nothing is pressed.
    Until(press, [&] { return Try(seat, effect + " 0") || (Try(seat, press) && Try(seat, effect + " 3")); });
}

void TwoGamesTest::Chat(Seat seat, const std::string& tab, const std::string& message) {
    for (const std::string& press : {"press tabs/" + tab, std::string("tap online_chat/input")})
        Until(press, [&] { return Try(seat, "gone chat_block") && Try(seat, press); });
    Try(seat, "type " + message);
    // The colon stands between name and message in the chat, so the text still in the input field
    // does not count. A message already on show would pass for sent, so each needs its own
    // wording.
    Do(seat, "tap send", "see \":" + message + '"');
}

Cell TwoGamesTest::FormAParty(const std::string& guestKey, const std::function<void()>& whileInvited) {
    Do(host, "tap open_party", "await create");
    Do(host, "tap create", "await request");
    Do(host, "tap request", "await req_msg");
    const Cell guestCell = CellAt(OtherPlayerGenerateManager::LinkOf(guestKey)->GetCurrentPosition());
    // The tap goes one row beyond the cell that is returned: for a guest at (5, 7) it lands on (5,
    // 8).
    Do(host, fmt::format("tapcell {} {}", guestCell.x, guestCell.y + 1), "see \"You invited Mint\"");
    Await(guest, "see \"Party Request from : Cocoa\"");
    if (whileInvited) whileInvited();
    Do(guest, "tap accept", "gone accept");
    Do(host, "tap close_party", "gone close_party");
    Chat(host, "party", "Welcome");
    Await(host, "see \"Mint:[Party Joined]\"");
    Do(guest, "tap tabs/party", "see Cocoa:Welcome");
    return guestCell;
}

void TwoGamesTest::Shots(const std::string& name) {
    Try(host, "shot " + name + "_en.png");
    if (guest_) Try(guest, "shot " + name + "_ja.png");
}

/// The login board, and after it the gift box, may come up on any arrival.
void TwoGamesTest::Idle() {
    // Waiting on the guest runs the host too, since AskGuest plays this game until the answer
    // comes.
    Try(guest_ ? guest : host, "wait 0.05");
    for (const Seat seat : {host, guest}) {
        if (seat == guest && !guest_) continue;
        if (!Try(seat, "tap login_bonus_menu/close_btn")) Try(seat, "tap ui_root/close_btn");
    }
}

std::string TwoGamesTest::AskHost(const std::string& command) {
    // A failed command throws here; its text becomes the answer, so that Try can read both seats
    // alike.
    try {
        Play(command);
        return "ok";
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
}

std::string TwoGamesTest::AskGuest(const std::string& command) {
    // Marks where the old output ends, before the command is sent, so that an earlier answer is
    // not taken for this one.
    const size_t answered = guest_->Output().size();
    dprintf(toGuest_, "%s\n", command.c_str());
    std::string answer;
    PlayUntil(
        [&] {
            const std::string output = guest_->Output().substr(answered);
            if (!guest_->IsRunning()) throw std::runtime_error("The guest's game ended: " + output);
            for (const std::string& line : Split(output, '\n')) {
                if (line.starts_with("ok") || line.starts_with("error ")) answer = line;
            }
            // Output may arrive in pieces; without the closing newline the answer could be half a
            // line.
            return !answer.empty() && output.ends_with('\n');
        },
        kPatienceSeconds);
    return answer;
}

}  // namespace gf
