#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "data/sheets/SpreadSheetModelBase.h"
#include "engine/object/Routine.h"

namespace gf {

struct MAppControls;
struct MBonusExtras;
struct MDailyBosses;
struct MGifts;
struct MNews;
struct MPickupGachas;
struct MServerSelects;

/// The live sheets. Each tab comes from the server, else from the last download, else from the shipped copy.
class CsvReaderHelper : public Singleton<CsvReaderHelper> {
public:
    static constexpr const char* kFolder = "csvdata";

    /// Reads the server tab, then the live tabs, and waits at most ten seconds for either. A live tab that answers
    /// later still replaces its list.
    Routine InitData();

    /// The row for this version of the game; none before InitData has read the server tab.
    std::shared_ptr<MServerSelects> server() const;

    // The rows that apply at this moment.
    Rows<MBonusExtras> bonusExtraList() const;
    Rows<MBonusExtras> TodayAllBonusExtraList() const;
    Rows<MNews> newsList() const;
    /// The three with the lowest ids.
    Rows<MPickupGachas> gachaList() const;
    /// The first five.
    Rows<MDailyBosses> dailyBossList() const;
    /// Every row, due or not.
    Rows<MGifts> giftList() const { return giftList_; }

    std::shared_ptr<MAppControls> mAppControl() const { return FirstOf(appControlList_); }

    /// Gives the server up after `limit` seconds of game time, if there is one.
    template <class T>
    static RoutineOf<Rows<T>> ReadCSV(std::string key, std::string gid, std::optional<float> limit = {}) {
        Rows<T> rows;
        const std::string text = co_await ReadTab(T::kName, std::move(key), std::move(gid), limit);
        ParseSheet(text, SheetSink::Into(rows));
        co_return rows;
    }

    /// Reads a table with a header line from the web service. A failed download does not call `result`.
    template <class T>
    Routine ReadNormalCsvData(std::function<void(Rows<T>)> result) const {
        const std::optional<std::string> text = co_await DownloadOnlineData();
        if (!text) co_return;
        Rows<T> rows;
        ParseSheetWithHeader(*text, SheetSink::Into(rows));
        result(std::move(rows));
    }

private:
    static RoutineOf<std::string> ReadTab(std::string_view name, std::string key, std::string gid,
                                          std::optional<float> limit);
    RoutineOf<std::optional<std::string>> DownloadOnlineData() const;
    template <class T>
    static Routine ReadLiveTab(Rows<T> CsvReaderHelper::* list, std::string key, std::string gid);

    Rows<MServerSelects> serverList_;
    Rows<MBonusExtras> bonusExtraList_;
    Rows<MNews> newsList_;
    Rows<MPickupGachas> gachaList_;
    Rows<MDailyBosses> dailyBossList_;
    Rows<MGifts> giftList_;
    Rows<MAppControls> appControlList_;
};

}  // namespace gf
