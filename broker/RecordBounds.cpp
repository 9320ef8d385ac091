/*
 * Keeps a bounded set of records by topic, and can restore it from a journal file. Write decides
 * whether a record fits, Expire drops those whose time is up, and both report changes to the
 * journal if there is one. Remember and Forget are the pair that keeps the counts per user and per
 * address in step with the records. A connected user keeps the room of records that have gone, and
 * Shrink gives it back once the last connection has left, so room_ stays the sum of all users'
 * room.
 */
#include "RecordBounds.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "RecordJournal.h"

namespace gf {

// Defaulted here, where RecordJournal is a complete type, as the unique_ptr to it requires.
RecordBounds::RecordBounds() = default;
RecordBounds::~RecordBounds() = default;

// Reads entries such as "chat=60 *=3600", parted by single spaces. An entry without an equals
// sign, or with a number that is zero, negative, too large or followed by other characters, ends
// the reading with false; the entries before it stay set. An empty text is accepted.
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

// The part before the first slash decides, so "chat/room/5" looks up "chat". If that is not set,
// "*" applies, and without it the result is 0, which makes a record due at the next expiry.
std::time_t RecordBounds::LifetimeOf(std::string_view topic) const {
    const auto found = lifetimes_.find(topic.substr(0, topic.find('/')));
    if (found != lifetimes_.end()) return found->second;
    const auto other = lifetimes_.find("*");
    return other != lifetimes_.end() ? other->second : 0;
}

bool RecordBounds::KeepIn(const std::string& file) {
    // Without a journal, the writes below are not journaled while the file is being read back.
    journal_.reset();
    for (auto& [topic, record] : RecordJournal::Read(file)) {
        // Counted again, since the bounds may be lower than when it was written.
        if (Write(topic, record.payload, record.user, record.address, 0) == Verdict::Kept)
            records_.at(topic).until = record.until;
    }
    journal_ = std::make_unique<RecordJournal>(file);
    return journal_->Rewrite(records_);
}

// Creates the user's entry if there is none, so room can be kept for a user who holds no records
// yet.
void RecordBounds::Arrive(const std::string& user) { ++users_[user].connections; }

void RecordBounds::Leave(const std::string& user) {
    const auto found = users_.find(user);
    if (found == users_.end()) return;
    --found->second.connections;
    Shrink(found);
}

Verdict RecordBounds::Write(const std::string& topic, std::string_view payload, const std::string& user,
                            const std::string& address, std::time_t now, std::time_t lifetime) {
    // A record that replaces another takes its room first, and gives it back when it is refused.
    std::optional<Record> replaced;
    // Copied before Forget erases it, so that it can be put back if the new record is refused.
    if (const auto found = records_.find(topic); found != records_.end()) {
        replaced = found->second;
        Forget(found);
    }
    if (payload.empty()) {
        if (replaced && journal_) journal_->Removed(topic);
        return Verdict::Kept;
    }
    // Looked up after Forget, which may have erased this user's entry.
    const auto writer = users_.find(user);
    // Such room is already part of room_, so using it does not raise the total. A connected user
    // with 3 places and 2 records can write one more even when the whole store is full.
    const bool ownRoom = writer != users_.end() && writer->second.held < writer->second.room;
    const auto users = perAddress_.find(address);
    // Counts different users, not records: a user who already has a record from this address is
    // not held back by the others there.
    const bool crowded =
        users != perAddress_.end() && !users->second.contains(user) && int(users->second.size()) >= kUsersPerAddress;
    const bool full = room_ >= kMostRecords || (writer != users_.end() && writer->second.held >= kRecordsPerUser);
    if (!ownRoom && (full || crowded)) {
        if (replaced) Remember(topic, std::move(*replaced));
        return Verdict::Refused;
    }
    const std::time_t longest = LifetimeOf(topic);
    // A client can shorten the lifetime but not lengthen it: with a longest of 3,600, a wish for
    // 60 gives 60, and 0 or 9,000 gives 3,600.
    Remember(topic,
             {user, address, now + (lifetime > 0 ? std::min(lifetime, longest) : longest), std::string(payload)});
    if (journal_) {
        journal_->Kept(topic, records_.at(topic));
        if (journal_->Outgrown()) journal_->Rewrite(records_);
    }
    return Verdict::Kept;
}

std::vector<std::string> RecordBounds::Expire(std::time_t now) {
    std::vector<std::string> expired;
    // A second call with the same time returns at once, so frequent calls walk through the records
    // once per second at most.
    if (now == lastExpiry_) return expired;
    lastExpiry_ = now;
    for (auto record = records_.begin(); record != records_.end();) {
        // Taken first, because Forget erases the current record. For the same reason the topic is
        // copied and journaled before that call.
        const auto next = std::next(record);
        if (record->second.until <= now) {
            expired.push_back(record->first);
            if (journal_) journal_->Removed(record->first);
            Forget(record);
        }
        record = next;
    }
    return expired;
}

// The topic must not be present, or the old record's counts would never be taken back; Write calls
// Forget first. Room grows only beyond its earlier height: going from 2 to 3 records with room for
// 3 changes nothing, while a fourth raises both the user's room and the total.
void RecordBounds::Remember(const std::string& topic, Record record) {
    User& user = users_[record.user];
    ++user.held;
    if (user.held > user.room) {
        ++user.room;
        ++room_;
    }
    ++perAddress_[record.address][record.user];
    records_[topic] = std::move(record);
}

// The names bound here refer into the record itself, so it has to be erased last. The user's entry
// is sure to exist, since Shrink keeps it while any record is held.
void RecordBounds::Forget(std::map<std::string, Record>::iterator record) {
    const auto& [user, address, until, payload] = record->second;
    const auto writer = users_.find(user);
    --writer->second.held;
    Shrink(writer);
    auto& users = perAddress_[address];
    if (--users[user] == 0) users.erase(user);
    if (users.empty()) perAddress_.erase(address);
    records_.erase(record);
}

// With room for 5 and 3 records held, 2 places go back to the total. A user left with no records
// is erased, so the iterator must not be used after this call.
void RecordBounds::Shrink(std::map<std::string, User>::iterator user) {
    User& kept = user->second;
    if (kept.connections > 0) return;
    room_ -= kept.room - kept.held;
    kept.room = kept.held;
    if (kept.held == 0) users_.erase(user);
}

}  // namespace gf
