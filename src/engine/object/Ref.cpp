/*
 * Hands out the slots and generations that Identity checks against. A new Tracked takes a free
 * slot with its current generation; Expire raises that generation, which makes each copied
 * Identity read as dead, and then frees the slot for the next holder.
 */
#include "engine/object/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gf {
namespace {

struct Slots {
    std::vector<uint32_t> generations{0};  // Slot 0 stands for "nothing".
    std::vector<uint32_t> free;
    int lastInstanceId = 0;
};

// Never destroyed: handles in other statics may be read until the very end.
Slots& AllSlots() {
    static Slots& slots = *std::make_unique<Slots>().release();
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    instanceId_ = --slots.lastInstanceId;
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // push_back may have moved the array, and IsAlive reads through this pointer, so it must
        // be published again.
        Identity::generations = slots.generations.data();
    }
    identity_ = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
    // Whoever expires early comes here again from the destructor; a second pass would put the slot
    // on the free list twice.
    if (!IsAlive()) return;
    ++AllSlots().generations[identity_.slot];
    AllSlots().free.push_back(identity_.slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::runtime_error(std::string("Used an empty handle: ") + (name ? name.get() : pointerType.name()));
}

}  // namespace gf
