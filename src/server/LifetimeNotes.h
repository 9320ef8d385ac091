#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct evbuffer;

namespace gf {

/// What a client that has logged in sends its broker, passed on with the lifetime of each record that it writes noted
/// where the broker's plugin reads it: a whole retained PUBLISH of MQTT 5 that carries a lifetime gets a note of it.
/// Everything else goes on as it came, as soon as it comes.
class LifetimeNotes {
public:
    /// Moves what `from` holds to `to`. A record still coming stays in `from` until it is whole.
    void Pass(evbuffer* from, evbuffer* to);

    /// The packet with the note added, or as it is when it carries no lifetime, is no record, or would then be larger
    /// than the broker takes.
    static std::string Noted(std::string_view packet);

private:
    /// What is left of a packet that goes on as it comes.
    size_t passing_ = 0;
};

}  // namespace gf
