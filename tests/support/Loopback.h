#pragma once

namespace gf {

/// A TCP port of 127.0.0.1 that nothing listens on just now.
int FreeLoopbackPort();
/// Whether something accepts connections on that port of 127.0.0.1.
bool IsListening(int port);

}  // namespace gf
