#pragma once

namespace gf {

/// From now on a write to a socket or pipe whose reader has gone fails with EPIPE, rather than ending the whole process
/// with SIGPIPE. Whatever serves or plays calls it before its first connection, since a shell or systemd starts it with
/// the signal's default, and neither the events library nor TLS can write with MSG_NOSIGNAL.
void IgnoreBrokenPipes();

}  // namespace gf
