/*
 * Fetches the live sheets and answers queries on their rows. InitData reads the server tab first,
 * because the row chosen from it holds the key and tab ids for the others, and then runs those
 * reads side by side. ReadTab goes from download to cached copy to shipped copy. The getters
 * filter the stored rows anew at each call, so a row can come or go without another download.
 */
#include "data/sheets/CsvReaderHelper.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Settings.h"
#include "core/ExClass.h"
#include "data/save/SaveEncrypt.h"
#include "data/sheets/MAppControls.h"
#include "data/sheets/MBonusExtras.h"
#include "data/sheets/MDailyBosses.h"
#include "data/sheets/MGifts.h"
#include "data/sheets/MNews.h"
#include "data/sheets/MPickupGachas.h"
#include "data/sheets/MServerSelects.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

// Applies twice in InitData, once to the server tab and once to the live tabs together, so its
// waits can add up to about 20 seconds.
constexpr float kWaitSeconds = 10;
constexpr size_t kMostGachas = 3;
constexpr size_t kMostDailyBosses = 5;

/// Rows after the last one wanted are not tested, since a test may change its row.
template <class T, class Test>
Rows<T> Passing(const Rows<T>& rows, Test test, size_t most = SIZE_MAX) {
    // The result shares its rows with the source list; only the pointers are copied.
    Rows<T> passing;
    for (const auto& row : rows) {
        if (passing.size() < most && std::invoke(test, *row)) passing.push_back(row);
    }
    return passing;
}

// Without a limit this waits until the request is done. The address is taken by value because the
// coroutine outlives the caller's expression.
RoutineOf<std::optional<std::string>> Download(std::string address, std::optional<float> limit) {
    const std::shared_ptr<HttpRequest> request = Http::Get(address);
    const float start = Clock::Now();
    // With a start at 100 and a limit of 10, the wait ends at the first check after 110 even if no
    // answer has come.
    co_await WaitUntil([=] { return request->done || (limit && Clock::Now() - start > *limit); });
    // Reached on both ways out of the wait, so a request that ran out of time does not go on in
    // the background.
    request->Abort();
    if (request->Succeeded()) co_return std::move(request->body);
    LogInfo(request->error);
    co_return std::nullopt;
}

/// A cache that cannot be written must not cost the player the text in hand.
std::string Cache(std::string text, std::string_view name) {
    RunLogged([&] {
        const SaveEncrypt cache(CsvReaderHelper::kFolder);
        // What stands in the place of a copy of a download holds nothing of it, and would refuse every later copy.
        if (const Path file = cache.FileOf(name); cache.Exists(name) && !std::filesystem::is_regular_file(file))
            LogError(fmt::format("{} was no file, and is kept as {}", file.string(), cache.SetAside(name).string()));
        cache.Save(text, name);
    });
    return text;
}

// The shipped file is read as plain text under its bare name, whereas the cache holds it
// enciphered. Once cached, it is what ReadTab loads after the next failed download.
std::string CreateFromStreaming(std::string_view name) {
    std::optional<std::string> shipped = ReadFile(PackageFolder() / CsvReaderHelper::kFolder / name);
    return shipped ? Cache(std::move(*shipped), name) : "";
}

}  // namespace

// `name` is only a view, so its characters must outlive the wait; `key` and `gid` are copies.
RoutineOf<std::string> CsvReaderHelper::ReadTab(std::string_view name, std::string key, std::string gid,
                                                std::optional<float> limit) {
    std::optional<std::string> fresh =
        co_await Download(Settings::Current().sheetServiceBase +
                              Format("/spreadsheet/ccc?key={0}&gid={1}&usp=sharing&output=csv", key, gid),
                          limit);
    // The cache is read only when the download failed. A download that succeeds with an empty text
    // also ends at the shipped copy.
    const std::string text = fresh ? Cache(std::move(*fresh), name) : SaveEncrypt(kFolder).Load(name);
    co_return text.empty() ? CreateFromStreaming(name) : text;
}

// No coroutine itself: the address is built at once and handed over by value, so the server row
// need not outlive the call.
RoutineOf<std::optional<std::string>> CsvReaderHelper::DownloadOnlineData() const {
    const auto record = server();
    return Download(record ? record->phpUrl + "/getonlinedatav2.php" : "", std::nullopt);
}

template <class T>
Routine CsvReaderHelper::ReadLiveTab(Rows<T> CsvReaderHelper::* list, std::string key, std::string gid) {
    // The list is touched only after the rows have arrived, and an empty result leaves the former
    // rows in place.
    Rows<T> rows = co_await ReadCSV<T>(std::move(key), std::move(gid));
    if (!rows.empty()) Instance()->*list = std::move(rows);
}

Routine CsvReaderHelper::InitData() {
    serverList_.clear();
    const Settings& settings = Settings::Current();
    serverList_ = co_await ReadCSV<MServerSelects>(settings.serverSheetKey, settings.serverSheetGid, kWaitSeconds);
    // The built-in row steps in when no row of the sheet passes, not just when the sheet is empty.
    if (!server()) serverList_.push_back(std::make_shared<MServerSelects>(MServerSelects::BuiltIn()));

    // Only this list is emptied before its read; the other live lists show their former rows until
    // new ones arrive.
    bonusExtraList_.clear();
    // A copy in the coroutine's own frame, which `start` refers to while it launches the reads.
    const MServerSelects record = *server();
    const auto start = [&record](auto list, const std::string& gid) {
        return ExClass::RunRoutine(ReadLiveTab(list, record.spreadSheetKey, gid));
    };
    const std::vector<RoutineHandle> reads = {
        start(&CsvReaderHelper::bonusExtraList_, record.MBonusExtras),
        start(&CsvReaderHelper::newsList_, record.MNews),
        start(&CsvReaderHelper::gachaList_, record.MPickupGachas),
        start(&CsvReaderHelper::dailyBossList_, record.MDailyBosses),
        start(&CsvReaderHelper::giftList_, record.MGifts),
        start(&CsvReaderHelper::appControlList_, record.MAppControls),
    };
    // One deadline for all reads, taken after they were started. Passing it ends only this wait;
    // the reads are not stopped.
    const float deadline = Clock::Now() + kWaitSeconds;
    co_await WaitWhile([reads, deadline] {
        return Clock::Now() <= deadline && std::ranges::any_of(reads, &RoutineHandle::operator bool);
    });
}

std::shared_ptr<MServerSelects> CsvReaderHelper::server() const {
    return FirstOf(Passing(serverList_, &MServerSelects::IsPassValidate));
}

Rows<MBonusExtras> CsvReaderHelper::bonusExtraList() const {
    return Passing(bonusExtraList_, &MBonusExtras::IsPassValidate);
}

Rows<MBonusExtras> CsvReaderHelper::TodayAllBonusExtraList() const {
    return Passing(bonusExtraList_, &MBonusExtras::IsTodayDailyBonus);
}

Rows<MNews> CsvReaderHelper::newsList() const { return Passing(newsList_, &MNews::IsPassValidate); }

Rows<MPickupGachas> CsvReaderHelper::gachaList() const {
    Rows<MPickupGachas> byId = gachaList_;
    // Sorting comes before the cut, or the limit would keep the first rows of the sheet. If ids 9,
    // 4, 7 and 2 all pass, the result is 2, 4, 7. The sort works on a copy, and rows with equal
    // ids keep their order.
    std::ranges::stable_sort(byId, {}, &MPickupGachas::id);
    return Passing(byId, &MPickupGachas::IsPassValidate, kMostGachas);
}

// No sort here: the order of the sheet decides which rows fall within the limit.
Rows<MDailyBosses> CsvReaderHelper::dailyBossList() const {
    return Passing(dailyBossList_, &MDailyBosses::IsPassValidate, kMostDailyBosses);
}

}  // namespace gf
