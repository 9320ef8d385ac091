#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/Object.h"

namespace gf {

struct MyDictionaryEntry {
    std::string key;
    Ref<Object> value;
};

/// In a template: "close_btn", "panel/close_btn" (the key is the last name) or {key: path}.
template <>
struct Codec<MyDictionaryEntry> {
    static void Read(MyDictionaryEntry& entry, const Value& value, const ReadContext& context);
    static void Relink(MyDictionaryEntry& entry, const ObjectLinks& links);
};

/// Finds the parts of an object by key. Of two parts with one key, the first wins.
class ObjectPart final : public Component {
public:
    void ReInit(bool force);

    /// A key that is not there is logged and gives none.
    Ref<Object> Get(std::string_view key);

    /// The part's component, or silently none. The answer is remembered, even when it is none.
    template <class T>
    Ref<T> Get(std::string_view key) {
        Part* part = Find(key);
        if (!part) return nullptr;
        const Ref<Tracked>* known = part->Remembered(typeid(T));
        if (known) return known->As<T>();
        const Ref<T> component = part->object ? part->object->Get<T>() : nullptr;
        part->components.emplace_back(typeid(T), component.template As<Tracked>());
        return component;
    }

    void Add(std::string key, Ref<Object> g);
    bool ContainKeys(std::string_view key) { return Find(key) != nullptr; }
    /// Empty until the table has been built.
    std::vector<std::string> Keys() const { return keys_; }
    /// Sets every part back to being active or not as it was when the table was built.
    void InitActiveStatus();

    std::vector<MyDictionaryEntry> parts;
    /// After `parts`, every object below this one is a part under its own name, the nearest first.
    bool allBelow = true;

    FIELDS(parts, allBelow)

protected:
    void OnCreate() override { ReInit(false); }

private:
    struct Part {
        Ref<Object> object;
        bool wasActive = true;
        std::vector<std::pair<std::type_index, Ref<Tracked>>> components;

        const Ref<Tracked>* Remembered(const std::type_info& type) const;
    };

    Part* Find(std::string_view key);

    std::map<std::string, Part, std::less<>> table_;
    std::vector<std::string> keys_;
    bool built_ = false;
};

}  // namespace gf
