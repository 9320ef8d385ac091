// What the broker keeps of its clients' records, and for how long. The password plugin counts them as they are
// written, so that no client, and no address that connects under many user keys, can make a newcomer wait for more.

#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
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

/// The largest packet that the broker takes, a record with its topic. mosquitto.conf and the cluster's glimmerfold.yml
/// cannot include this, so a test holds their figure to it.
constexpr int kLargestPacket = 4096;

/// A connection has this long to log in, from its first byte to the broker's welcome. A game takes milliseconds.
constexpr int kLoginSeconds = 5;
/// Connections that have not logged in yet, from one address and from all. Past either, the oldest of the address
/// that holds the most is closed, so that outsiders who open without end never keep a player from logging in.
constexpr int kWaitingPerAddress = 32;
constexpr int kWaitingInAll = 1024;

enum class Verdict { Kept, Refused };

class RecordJournal;

/// The records that the broker holds, by topic, with who wrote each and until when it is kept.
class RecordBounds {
public:
    struct Record {
        std::string user, address;
        std::time_t until = 0;
        std::string payload;
    };

    /// Presence, chat and invitations are news; an avatar and a party membership are written again by a game that
    /// plays, and last a while after it stops. "*" stands for any other root: the probe's, and a client's markers.
    /// The game asks the same of each record as it writes it, news for OnlineDataBase::kNewsSeconds and the rest for
    /// RealtimeDatabase::kLastingSeconds; a test holds the figures here to those.
    static constexpr std::string_view kLifetimes =
        "chatdata=600 worlddata=600 partyrequest=600 partydata=3600 otherdata=3600 *=3600";

    RecordBounds();
    ~RecordBounds();

    /// Replaces the lifetimes of the roots that the text names, such as "chatdata=600 *=3600". False when it does not
    /// read so.
    bool SetLifetimes(std::string_view text);
    /// The longest that a record of that topic is kept, in seconds.
    std::time_t LifetimeOf(std::string_view topic) const;

    /// Takes up the records that the file holds, and from now on writes each change to it. False when it cannot be
    /// written.
    bool KeepIn(const std::string& file);

    /// A connection under that user key has logged in, or ended. While one lasts, the room that the key's records took
    /// stays its own when they lapse or are taken away, so that a player keeps writing whatever others hold.
    void Arrive(const std::string& user);
    void Leave(const std::string& user);

    /// A record written with the retain flag. An empty one takes the topic's record away. It is kept for the lifetime
    /// that its writer gave it, in seconds, but no longer than its topic's; 0 for none.
    Verdict Write(const std::string& topic, std::string_view payload, const std::string& user,
                  const std::string& address, std::time_t now, std::time_t lifetime = 0);
    /// Forgets the records that have lived their lifetime, and names them, for the broker to take away. It looks at
    /// most once a second.
    std::vector<std::string> Expire(std::time_t now);

    const std::map<std::string, Record>& records() const { return records_; }
    size_t size() const { return records_.size(); }

private:
    struct User {
        /// Records, and the room that they take: more than those while the key is connected and some have gone.
        int held = 0, room = 0;
        int connections = 0;
    };

    void Remember(const std::string& topic, Record record);
    void Forget(std::map<std::string, Record>::iterator record);
    /// Gives back what the user holds no longer, unless it is connected.
    void Shrink(std::map<std::string, User>::iterator user);

    std::map<std::string, std::time_t, std::less<>> lifetimes_;
    std::map<std::string, Record> records_;
    std::map<std::string, User> users_;
    /// The room of every user key together, never more than kMostRecords.
    int room_ = 0;
    /// User keys by address, with their records.
    std::map<std::string, std::map<std::string, int>> perAddress_;
    std::unique_ptr<RecordJournal> journal_;
    std::time_t lastExpiry_ = 0;
};

}  // namespace gf
