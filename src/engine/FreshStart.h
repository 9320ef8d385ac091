#pragma once

#include <functional>

namespace gf {

/// Something that the program keeps for as long as it runs (a cache, a singleton, a switch, a clock), and how to let
/// go of it: global state, with its reset. Made at namespace scope beside what it forgets.
class KeptForGood {
public:
    explicit KeptForGood(std::function<void()> forget);
};

/// Destroys every object, then forgets all that is kept for good: the process is then as a new one finds it, and can
/// run another game from its start.
void StartAfresh();

}  // namespace gf
