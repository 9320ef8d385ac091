/*
 * Copies SystemInit::Refusal once, as it starts, into the label of the object named "reason".
 */
#include "core/startup/FailureNotice.h"

#include "core/startup/SystemInit.h"
#include "engine/canvas/Label.h"
#include "engine/object/Object.h"

namespace gf {

void FailureNotice::OnStart() { object().FindBelow("reason")->Get<Label>()->SetText(SystemInit::Refusal); }

}  // namespace gf
