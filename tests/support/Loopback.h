#pragma once

namespace gf {

/// A TCP port of 127.0.0.1 that nothing uses just now, for a server that another process is to start. It lies below
/// the ports that the system hands out, so that no other socket takes it by chance before that server binds it.
int FreeLoopbackPort();
/// Whether something accepts connections on that port of 127.0.0.1.
bool IsListening(int port);

}  // namespace gf
