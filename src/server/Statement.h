#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace gf {

/// A battle ends when the boss falls, so it deals at most the boss's HP, which the game caps at 2,100,000,000, and one
/// last blow, capped the same. The HP is a float: near the cap it ignores a blow of up to 64, and the 60 s of a battle
/// take at most 121 half-second batches of blows.
constexpr int64_t kMostDamageOfABattle = 2 * int64_t{2'100'000'000} + 121 * 64;

/// One of the seven things that a game may ask of the web service. It travels as MySQL text, whose wording both
/// sides take from here.
struct Statement {
    enum class Kind {
        Login,  // userName, userId, userKey, currentGem, monId, score, hatId, weaponId, shieldId, mapId, playerData
        TownLogins,   // no values
        AddComment,   // type, innerId, name, message
        Comments,     // type, innerId
        AddDamage,    // bossId, level, damage, userName, userId
        BossStatus,   // bossId
        BossRanking,  // bossId, userId
    };

    Kind kind;
    std::vector<Value> values;

    std::string ToSql() const;
    /// None for any text that ToSql could not have written, and for damage that no battle can deal.
    static std::optional<Statement> FromSql(std::string_view sql);

    /// The wording, in which {0}, {1} and so on stand for the values.
    std::string_view Pattern() const;
    bool Reads() const { return Pattern().starts_with("SELECT"); }
};

/// SQL with a "?" for each value.
struct BoundSql {
    std::string sql;
    std::vector<Value> values;

    /// Turns the pattern's holes into placeholders, and NOW() into one for `now`.
    static BoundSql From(std::string_view pattern, const std::vector<Value>& values, const std::string& now);
};

}  // namespace gf
