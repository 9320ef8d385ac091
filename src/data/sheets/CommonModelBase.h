#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"

namespace gf {

/// A row of a web-service reply.
struct CommonModelBase {
    /// As the service sends them.
    std::string createDate, updateDate;

    // None for a text that is no date.
    std::optional<DateTime> CreateDate() const { return FromServiceTime(createDate); }
    std::optional<DateTime> UpdateDate() const { return FromServiceTime(updateDate); }

private:
    static constexpr int kHoursAheadOfService = 7;

    static std::optional<DateTime> FromServiceTime(const std::string& text) {
        const std::optional<DateTime> time = DateTime::Parse(text);
        return time ? std::optional(time->AddHours(kHoursAheadOfService)) : std::nullopt;
    }
};

}  // namespace gf
