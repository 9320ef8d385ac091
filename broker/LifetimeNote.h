// The lifetime that a client gives a record it writes (the MQTT 5 message expiry) is read by Mosquitto and kept apart
// from what Mosquitto shows its plugins. So the server's door repeats it in a user property of that name, last among
// the packet's properties, and the plugin reads it there and takes it away before anyone is sent the record.

#pragma once

#include <string_view>

namespace gf {

inline constexpr std::string_view kLifetimeNote = "gf-lifetime";

}  // namespace gf
