#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/object/Object.h"

/// Enters a component class in the table under its own name.
#define COMPONENT_TYPE(Class) ::gf::ComponentTable::Add<Class>(#Class)

namespace gf {

struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)();
    void (*listFields)(Component&, FieldList&);
    /// Of the whole object, which a component's fields lie within.
    size_t size = 0;
    /// Where its fields lie, found from the first component of the class to be copied.
    mutable std::unique_ptr<const FieldLayout> layout;
};

/// The component classes that templates can name and that can be copied: a type registry.
class ComponentTable {
public:
    template <class T>
    static void Add(const char* name) {
        Add(typeid(T),
            {name, [] { return std::unique_ptr<Component>(std::make_unique<T>().release()); },
             [](Component& component, FieldList& list) { static_cast<T&>(component).Fields(list); }, sizeof(T)});
    }

    static const ComponentType* Find(std::string_view name);
    /// Throws for a class that is not in the table.
    static const ComponentType& TypeOf(const Component& component);

private:
    static void Add(const std::type_info& type, ComponentType entry);
};

}  // namespace gf
