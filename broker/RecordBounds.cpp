#include "RecordBounds.h"

#include <charconv>
#include <optional>

namespace gf {

bool RecordBounds::SetLifetimes(std::string_view text) {
    while (!text.empty()) {
        const size_t end = std::min(text.find(' '), text.size()), equals = text.find('=');
        if (equals >= end) return false;
        std::time_t seconds = 0;
        const char* last = text.data() + end;
        if (std::from_chars(text.data() + equals + 1, last, seconds).ptr != last || seconds <= 0) return false;
        lifetimes_[std::string(text.substr(0, equals))] = seconds;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return true;
}

std::time_t RecordBounds::LifetimeOf(std::string_view topic) const {
    const auto found = lifetimes_.find(topic.substr(0, topic.find('/')));
    if (found != lifetimes_.end()) return found->second;
    const auto other = lifetimes_.find("*");
    return other != lifetimes_.end() ? other->second : 0;
}

Verdict RecordBounds::Write(const std::string& topic, bool empty, const std::string& user, const std::string& address,
                            std::time_t now) {
    // A record that replaces another takes its room first, and gives it back when it is refused.
    std::optional<Record> replaced;
    if (const auto found = records_.find(topic); found != records_.end()) {
        replaced = found->second;
        Forget(found);
    }
    if (empty) return Verdict::Kept;
    const auto users = perAddress_.find(address);
    const bool crowded =
        users != perAddress_.end() && !users->second.contains(user) && int(users->second.size()) >= kUsersPerAddress;
    const auto held = perUser_.find(user);
    const bool full = int(records_.size()) >= kMostRecords;
    const bool refused = full || crowded || (held != perUser_.end() && held->second >= kRecordsPerUser);
    if (refused) {
        if (replaced) Remember(topic, *replaced);
        return Verdict::Refused;
    }
    Remember(topic, {user, address, now + LifetimeOf(topic)});
    return Verdict::Kept;
}

std::vector<std::string> RecordBounds::Expire(std::time_t now) {
    std::vector<std::string> expired;
    if (now == lastExpiry_) return expired;
    lastExpiry_ = now;
    for (auto record = records_.begin(); record != records_.end();) {
        const auto next = std::next(record);
        if (record->second.until <= now) {
            expired.push_back(record->first);
            Forget(record);
        }
        record = next;
    }
    return expired;
}

void RecordBounds::Remember(const std::string& topic, const Record& record) {
    records_[topic] = record;
    ++perUser_[record.user];
    ++perAddress_[record.address][record.user];
}

void RecordBounds::Forget(std::map<std::string, Record>::iterator record) {
    const auto& [user, address, until] = record->second;
    if (--perUser_[user] == 0) perUser_.erase(user);
    auto& users = perAddress_[address];
    if (--users[user] == 0) users.erase(user);
    if (users.empty()) perAddress_.erase(address);
    records_.erase(record);
}

}  // namespace gf
