/*
 * Sets SIGPIPE to be ignored for the whole process through sigaction.
 */
#include "engine/net/BrokenPipes.h"

#include <signal.h>

namespace gf {

void IgnoreBrokenPipes() {
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace gf
