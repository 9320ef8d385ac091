#pragma once

#include <vector>

#include "core/GlobalEnum.h"
#include "engine/base/Value.h"

namespace gf::content {

/// An entry of content/maps/npcs.yaml, turned into a chain of steps. The way that entries are written allows only
/// chains that the talk box can follow: one starts with a talk, and a talk leads to a talk, a choice or nothing.
struct NpcScript {
    /// Throws ValueError.
    explicit NpcScript(const Value& entry);

    /// As NPCData reads it.
    Value firstStep;
    std::vector<MAPENUM> warps;
    /// The values that name them, so that a missing row can be reported where it is wanted.
    std::vector<Value> shops, missions;

private:
    Value Speech(const Value& entry);
    Value Choice(const Value& offers);
    Value Offer(const Value& offer);
};

}  // namespace gf::content
