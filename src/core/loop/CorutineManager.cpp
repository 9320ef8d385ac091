/*
 * Holds the one instantiation that the header's extern template refers to, and steps the
 * registered entries each frame.
 */
#include "core/loop/CorutineManager.h"

namespace gf {

template class Dispatcher<CorutineManager, IUpdatable>;

void CorutineManager::OnUpdate() { StepAll(&IUpdatable::UpdateMe); }

}  // namespace gf
