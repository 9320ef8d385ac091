#pragma once

#include <string>

#include "engine/base/Files.h"

struct event_base;
struct sockaddr;
struct ssl_ctx_st;

namespace gf {

/// A non-blocking socket that listens on that address and port, 0 for any free one; -1 when it cannot.
int ListenOn(const std::string& host, int port);
int PortOf(int socket);
/// What one home holds of the addresses that it may connect from: the whole of an IPv4 address, an IPv4 address
/// mapped into IPv6 included, and the first 64 bits of an IPv6 address, since a home line is given a /64 at least.
/// Empty for what is no Internet address.
std::string AddressGroup(const sockaddr& address);
/// A TLS context of that chain and key; none without a chain. Throws std::runtime_error with a message for the
/// operator when they cannot be used.
ssl_ctx_st* MakeTls(const Path& certificate, const Path& privateKey);
/// A base of events, which other threads may wake.
event_base* MakeBase();

}  // namespace gf
