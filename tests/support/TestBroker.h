#pragma once

#include <cstdlib>

#include "server/Broker.h"

namespace gf {

inline constexpr const char* kTestBrokerPassword = "a-password-for-the-tests-broker";

/// A broker in that folder, which asks for kTestBrokerPassword. The games of this process give it.
inline BrokerOptions TestBrokerOptions(const Path& folder, int port = 0) {
    WriteFileSafely(folder / "password", std::string(kTestBrokerPassword) + "\n", FileAccess::OwnerOnly);
    setenv("GLIMMERFOLD_BROKER_PASSWORD", kTestBrokerPassword, 1);
    return {.dataFolder = folder, .port = port, .passwordFile = folder / "password"};
}

}  // namespace gf
