/*
 * Keeps one game running while its server and broker are stalled or killed, and checks that play
 * goes on and that both answer again afterwards. Even outages stop the two processes and later let
 * them continue; odd ones kill them and start new ones. The game isn't restarted in between, so
 * new processes must come back on the ports of the old, which are kept from the first start.
 * Recovery is awaited before the next outage begins.
 */
#include <fmt/format.h>
#include <signal.h>

#include <regex>
#include <thread>

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "engine/net/Http.h"
#include "engine/realtime/RealtimeDatabase.h"
#include "online/realtime/RealtimeManager.h"
#include "online/web/WebApiManager.h"
#include "soak/SoakTest.h"
#include "support/Process.h"
#include "support/TestBroker.h"

namespace gf {
namespace {

using namespace std::chrono_literals;

constexpr int kInputsInAnOutage = 30;

/// The game online, with a server and a broker in processes of their own.
class SoakNetwork : public SoakTest {
protected:
    ~SoakNetwork() override {
        // A test that fails during a stall leaves the broker stopped, and a stopped process acts
        // on little but SIGKILL until it is continued. This body runs before the members are
        // destroyed, so the broker is awake by then.
        if (broker_) kill(broker_->processId(), SIGCONT);
    }

    /// A later start takes the ports of the first, as soon as they are free.
    void StartBoth() {
        // Up to 100 tries with 200 ms after each give the ports about 20 seconds to come free;
        // after that, the last failure is thrown on.
        std::string failure;
        for (int tries = 0; tries < 100; ++tries, std::this_thread::sleep_for(200ms)) {
            try {
                return Start();
            } catch (const std::runtime_error& error) {
                failure = error.what();
            }
        }
        throw std::runtime_error(failure);
    }

    void SignalBoth(int signal) const {
        server_->Signal(signal);
        kill(broker_->processId(), signal);
        // SIGSTOP takes effect some time after kill returns, so the stall counts as begun only
        // once both processes are seen to have stopped.
        if (signal != SIGSTOP) return;
        AwaitStopped(server_->id());
        AwaitStopped(broker_->processId());
    }

    void KillBoth() {
        // The signal needs both process ids, so the handles are cleared only afterwards.
        SignalBoth(SIGKILL);
        server_.reset();
        broker_.reset();
    }

    /// Sends more than a socket holds. Had any frame waited for the network, the request would be over afterwards.
    void ExpectFramesToRunOn() {
        const auto request = Http::Get("/getdate.php", /*stallSeconds=*/600);
        // Makes 6,000,000 characters in all, sent while the broker is stopped and reads nothing.
        for (int record = 0; record < 200; ++record) Post(std::string(30'000, 'x'));
        Wait(1);
        EXPECT_FALSE(request->done);
        request->Abort();
    }

    /// Plays on until the web service and the broker both answer this same game again.
    void AwaitRecovery() {
        // Shared with the callbacks, which may still run after a timeout has ended this method.
        // The flags are only ever raised, so the two answers may come in different passes.
        const auto answers = std::make_shared<std::pair<bool, bool>>();
        for (const auto end = std::chrono::steady_clock::now() + 2min; !answers->first || !answers->second;) {
            // Two minutes of real time. A failure here only leaves this method; the caller's
            // ASSERT_NO_FATAL_FAILURE is what ends the test.
            ASSERT_LT(std::chrono::steady_clock::now(), end)
                << "server " << answers->first << ", broker " << answers->second;
            ExClass::RunRoutine(WebApiManager::Instance()->Login([answers](bool ok) { answers->first |= ok; }));
            RealtimeManager::Instance()->fbDb()->Read({RealtimeManager::worldRefKey}, [answers](const auto& records) {
                answers->second |= records.has_value();
            });
            Wait(0.5f);
            std::this_thread::sleep_for(100ms);
        }
    }

private:
    void Start() {
        // With exec the shell becomes the server, so the process id, and each signal sent to it,
        // is the server's own. A restart gets the same data folder, and port 0 on the first start
        // lets the system choose.
        server_.emplace(fmt::format("exec '{}' --data '{}' --join-line --port {}",
                                    (ProgramFolder() / "glimmerfold-server").string(), folder_.path().string(), port_));
        server_->AwaitOutput("--server ");
        // The match points into this string, so it must outlive the uses of `line`.
        const std::string output = server_->Output();
        std::smatch line;
        ASSERT_TRUE(std::regex_search(output, line, std::regex(R"(KEY_CODE=(\S+) ./run --server (\S+:(\d+)))")));
        setenv("GLIMMERFOLD_KEY_CODE", line.str(1).c_str(), 1);
        // Group 2 is host and port together and group 3 the port alone: "host:4000" gives "4000",
        // which a restart asks for again.
        options.server = line[2];
        port_ = line[3];

        broker_.emplace(TestBrokerOptions(folder_ / "broker", brokerPort_));
        options.broker = broker_->Address();
        brokerPort_ = broker_->port();
    }

    static void Post(std::string json) {
        RealtimeManager::Instance()->fbDb()->Set(RealtimeManager::chatRefKey + "/" + TUserData::UserKey(),
                                                 std::move(json), 1);
    }

    // Declared first and so destroyed last, after the processes that keep their data in it.
    const TempFolder folder_;
    std::optional<Process> server_;
    std::optional<Broker> broker_;
    std::string port_ = "0";
    int brokerPort_ = 0;
};

TEST_F(SoakNetwork, PlayGoesOnWhileServerAndBrokerStallStopAndRestart) {
    StartBoth();
    BecomeRich();
    Play("tap start_btn");
    PlayUntil(
        [] {
            std::this_thread::sleep_for(1ms);  // The broker connects in real time.
            return RealtimeManager::Ready() && GameMainController::ReadyPlayer();
        },
        600);
    player.ReturnToField();

    for (int outage = 0; outage < Round::Length(2); ++outage) {
        Play("hurry on");
        const bool stalls = outage % 2 == 0;
        if (stalls) {
            SignalBoth(SIGSTOP);
            ExpectFramesToRunOn();
        } else {
            KillBoth();
        }
        player.Play(kInputsInAnOutage);
        player.ReturnToField();
        // Stalled processes resume with their state and connections, while killed ones are
        // replaced and the game has to connect anew.
        stalls ? SignalBoth(SIGCONT) : StartBoth();
        Play("hurry off");
        ASSERT_NO_FATAL_FAILURE(AwaitRecovery());
    }
}

}  // namespace
}  // namespace gf
