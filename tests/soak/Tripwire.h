#pragma once

#include "engine/base/Files.h"

/// Counts this process's changes to the files below a folder, and can kill it right after any one of them. Between two
/// changes the disk looks the same, so these are all the moments that a kill can tell apart, and a seed repeats them.
namespace gf::Tripwire {

/// Once in a process, on an empty folder.
void Watch(const Path& folder);
/// The number of changes since the last call.
int TakeCount();
void KillAfter(int changes);

}  // namespace gf::Tripwire
