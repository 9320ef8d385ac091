// What the broker keeps of its clients' records, and for how long. The password plugin counts them as they are
// written, so that no client, and no address that connects under many user keys, can make a newcomer wait for more.

#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

/// A game keeps six records; the rest is room for a party left behind and for the developers' probe.
constexpr int kRecordsPerUser = 8;
/// Players behind one router, each with their own user key.
constexpr int kUsersPerAddress = 64;
/// What a newcomer may be sent at the most, every record that it subscribes to, well within its queue.
constexpr int kMostRecords = 30000;

enum class Verdict { Kept, Refused };

/// The records that the broker holds, by topic, with who wrote each and until when it is kept.
class RecordBounds {
public:
    /// Presence, chat and invitations are news; an avatar and a party membership are written again by a game that
    /// plays, and last a while after it stops. "*" stands for any other root: the probe's, and a client's markers.
    static constexpr std::string_view kLifetimes =
        "chatdata=600 worlddata=600 partyrequest=600 partydata=3600 otherdata=3600 *=3600";

    /// Replaces the lifetimes of the roots that the text names, such as "chatdata=600 *=3600". False when it does not
    /// read so.
    bool SetLifetimes(std::string_view text);
    /// The longest that a record of that topic is kept, in seconds.
    std::time_t LifetimeOf(std::string_view topic) const;

    /// A record written with the retain flag. An empty one takes the topic's record away.
    Verdict Write(const std::string& topic, bool empty, const std::string& user, const std::string& address,
                  std::time_t now);
    /// Forgets the records that have lived their lifetime, and names them, for the broker to take away. It looks at
    /// most once a second.
    std::vector<std::string> Expire(std::time_t now);

    size_t size() const { return records_.size(); }

private:
    struct Record {
        std::string user, address;
        std::time_t until = 0;
    };

    void Remember(const std::string& topic, const Record& record);
    void Forget(std::map<std::string, Record>::iterator record);

    std::map<std::string, std::time_t, std::less<>> lifetimes_;
    std::map<std::string, Record> records_;
    /// Records by user key, and user keys by address, with their records.
    std::map<std::string, int> perUser_;
    std::map<std::string, std::map<std::string, int>> perAddress_;
    std::time_t lastExpiry_ = 0;
};

}  // namespace gf
