// What the web service answers. A row's FIELDS are also the members that a request asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "data/sheets/CommonModelBase.h"
#include "engine/base/Strings.h"

namespace gf {

// Only the exact text "fail" marks a failure. An empty Status counts as complete, so a caller must
// first check that FromJson gave a reply at all.
struct HttpRespModelBase {
    std::string Status;
    FIELDS(Status)

    bool IsComplete() const { return Status != "fail"; }
};

// Query takes Row from here to list the members it requests, and FetchData reads Row::kName for
// its table, so a list type brings both along.
template <class RowType>
struct RowsReply : HttpRespModelBase {
    using Row = RowType;

    std::vector<Row> arrObject;
    FIELDS_WITH_BASE(HttpRespModelBase, arrObject)
};

// AddLocalChat builds this with designated initialisers, which must follow the order of
// declaration: type, innerType, name, message.
struct TChats : CommonModelBase {
    static constexpr std::string_view kName = "TChats";

    int id = 0, type = 0;
    /// Set only in comments added on this device: the service calls it innerId.
    int innerType = 0;
    std::string name, message;
    FIELDS(id, type, innerType, name, message, createDate, updateDate)

    CHAT_TYPE Type() const { return static_cast<CHAT_TYPE>(type); }
};

struct TDailyBossRankings : CommonModelBase {
    static constexpr std::string_view kName = "TDailyBossRankings";

    int bossId = 0;
    // SumDamage turns the text into 64 bits and takes 0 for text that ParseLong cannot read.
    std::string sumDamage, userName, userId;
    FIELDS(bossId, sumDamage, userName, userId, createDate, updateDate)

    int64_t SumDamage() const { return ParseLong(sumDamage).value_or(0); }
};

// The rows for one boss can differ in level; GetCurrentBossLevelAndSumDamage goes by the highest.
struct TDailyBossStatus : CommonModelBase {
    static constexpr std::string_view kName = "TDailyBossStatus";

    int bossId = 0, level = 0;
    std::string sumDamage;
    int countUser = 0;
    FIELDS(bossId, level, sumDamage, countUser, createDate, updateDate)

    int64_t SumDamage() const { return ParseLong(sumDamage).value_or(0); }
};

struct TUserLogins : CommonModelBase {
    static constexpr std::string_view kName = "TUserLogins";

    int id = 0;
    std::string userName, userId, userKey;
    int mapId = 0;
    std::string playerData;
    FIELDS(id, userName, userId, userKey, mapId, playerData, createDate, updateDate)
};

struct TChatsList : RowsReply<TChats> {};
struct TDailyBossRankingsList : RowsReply<TDailyBossRankings> {};
struct TDailyBossStatusList : RowsReply<TDailyBossStatus> {};
struct TUserLoginsList : RowsReply<TUserLogins> {};

}  // namespace gf
