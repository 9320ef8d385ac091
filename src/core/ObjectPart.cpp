/*
 * Builds a table from part keys to objects at first use and answers lookups from it. Each lookup
 * by key goes through Find, which has ReInit build the table if that has not happened yet. A
 * forced ReInit starts the table over, so it also forgets the remembered components and records
 * the active states anew.
 */
#include "core/ObjectPart.h"

#include "engine/base/Log.h"

namespace gf {

void Codec<MyDictionaryEntry>::Read(MyDictionaryEntry& entry, const Value& value, const ReadContext& context) {
    if (value.IsMap() && value.entries().size() != 1) value.Fail("expected one key with its object");
    ReadValue(entry.value, value.IsMap() ? value.entries().front().value : value, context);
    entry.key = value.IsMap() ? value.entries().front().key : entry.value->name();
}

void Codec<MyDictionaryEntry>::Relink(MyDictionaryEntry& entry, const ObjectLinks& links) {
    // The gf:: is needed: inside this function a plain Relink would find only the Codec's own
    // member.
    gf::Relink(entry.value, links);
}

void ObjectPart::ReInit(bool force) {
    if (std::exchange(built_, true) && !force) return;
    // Listed once: whatever is put below this object later is not one of its parts.
    if (std::exchange(allBelow, false)) {
        for (const Ref<Object>& below : object().Descendants()) parts.push_back({below->name(), below});
    }
    table_.clear();
    keys_.clear();
    for (const auto& [key, part] : parts) {
        // Empty parts get no key. emplace refuses a key that is already there, so keys_ keeps the
        // order of `parts` without duplicates.
        if (part && table_.emplace(key, Part{part, part->IsActiveSelf()}).second) keys_.push_back(key);
    }
}

Ref<Object> ObjectPart::Get(std::string_view key) {
    if (const Part* part = Find(key)) return part->object;
    LogInfo("Parts Error " + std::string(key));
    return nullptr;
}

void ObjectPart::Add(std::string key, Ref<Object> g) {
    // Has the objects below listed before the new part, so an existing part with the same key
    // still wins over it.
    ReInit(false);
    parts.push_back({std::move(key), g});
    ReInit(true);
}

void ObjectPart::InitActiveStatus() {
    for (const std::string& key : Keys()) {
        // The object is tested again because it may have been destroyed since the table was built.
        if (const Part* part = Find(key); part && part->object) part->object->SetActive(part->wasActive);
    }
}

ObjectPart::Part* ObjectPart::Find(std::string_view key) {
    ReInit(false);
    const auto found = table_.find(key);
    return found != table_.end() ? &found->second : nullptr;
}

// Null means that this type was never looked up. A pointer to an empty Ref means that it was, and
// that the part has no such component.
const Ref<Tracked>* ObjectPart::Part::Remembered(const std::type_info& type) const {
    for (const auto& [knownType, component] : components) {
        if (knownType == type) return &component;
    }
    return nullptr;
}

}  // namespace gf
