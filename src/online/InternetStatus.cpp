/*
 * Runs a clock that starts from the device's time and changes to a fetched time once an address
 * gives a readable one. A reading is the stored moment plus the real time since, so SetTime has to
 * set both together. Once the time is trusted, ReInit starts no more checks.
 */
#include "online/InternetStatus.h"

#include <vector>

#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MServerSelects.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

// The limit for one address, so two silent ones hold the check up for about 16 seconds.
constexpr float kAnswerSeconds = 8;

std::vector<std::string> TimeAddresses() {
    const auto server = CsvReaderHelper::Instance()->server();
    if (!server) return {};
    return {server->googleTimeUrl, server->phpUrl + "/getdate.php"};
}

/// The body of the answer, an error page's included; none when it takes too long.
RoutineOf<std::optional<std::string>> Ask(std::string address) {
    const std::shared_ptr<HttpRequest> request = Http::Get(address);
    for (float waited = 0; waited <= kAnswerSeconds; waited += Clock::Delta()) {
        if (request->done) co_return request->body;
        co_await NextFrame();
    }
    request->Abort();
    co_return std::nullopt;
}

}  // namespace

bool InternetStatus::IsOnline() const { return Device::IsNetworkReachable(); }

bool InternetStatus::IsUseInternetTime() {
    if (IsUseInternetTime_) return true;
    if (!check_ && IsOnline()) ReInit();
    return false;
}

DateTime InternetStatus::internetTime() const {
    // If 12:00:00 was stored at real second 100 and RealTime is now 160.5, this gives 12:01:00.5.
    return internetTime_.AddSeconds(Clock::RealTime() - static_cast<double>(lastInitTime));
}

void InternetStatus::ReInit() {
    if (!IsUseInternetTime_ && !check_) check_ = StartRoutine(Check());
}

void InternetStatus::Trust(DateTime now) {
    SetTime(now);
    IsUseInternetTime_ = isReady = true;
}

Routine InternetStatus::Check() {
    SetTime(DateTime::Now());
    co_await NextFrame();
    if (IsOnline()) {
        for (const std::string& address : TimeAddresses()) {
            const std::optional<std::string> answer = co_await Ask(address);
            // Only silence leads on to the next address; the first answer ends the loop.
            if (!answer) continue;
            if (const std::optional<DateTime> now = DateTime::Parse(Trim(*answer))) Trust(*now);
            break;
        }
    }
    isReady = true;
}

void InternetStatus::SetTime(DateTime now) {
    internetTime_ = now;
    lastInitTime = ToInt<int64_t>(Clock::RealTime());
}

}  // namespace gf
