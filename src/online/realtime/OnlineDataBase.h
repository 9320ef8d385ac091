#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Fields.h"

namespace gf {

class RealtimeDatabase;

/// A record of the realtime database, stamped with the trusted time as it is sent.
struct OnlineDataBase {
    virtual ~OnlineDataBase() = default;

    // Neither does anything until the online layer is ready, nor waits for the write.
    /// Through the player's own connection, unless another is given.
    void Send(const std::string& rootRef, RealtimeDatabase* through = nullptr);
    void Remove(const std::string& rootRef) const;

    /// Whether it is younger than that.
    bool isAlive(int sec) const;
    /// Its path below the root that it is sent under.
    virtual std::string subRef() const { return ""; }
    virtual std::string Json() const = 0;

    /// The stamp of a record sent that many seconds ago.
    static int64_t StampBefore(int seconds);

    /// In ticks.
    int64_t _createdDate = 0;

    FIELDS(_createdDate)

protected:
    /// News is of no use to those who come much later. The broker's lifetimes of the roots of news are this too.
    static constexpr int kNewsSeconds = 600;

    /// How long the database keeps it; 0 for ever.
    virtual int lifetimeSeconds() const { return 0; }
};

}  // namespace gf
