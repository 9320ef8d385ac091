#pragma once

#include "core/loop/Dispatcher.h"

namespace gf {

class IFixUpdatable {
public:
    virtual ~IFixUpdatable() = default;
    /// Where its dispatcher holds it.
    size_t dispatchSlot = 0;
    virtual void FixUpdateMe() = 0;
};

/// Calls FixUpdateMe once a fixed step.
class CorutineManagerFixUpdate : public Dispatcher<CorutineManagerFixUpdate, IFixUpdatable> {
    void OnFixedUpdate() override { StepAll(&IFixUpdatable::FixUpdateMe); }
};

}  // namespace gf
