/*
 * Registers component classes and finds them by name or by the exact class of a live component.
 * Add stores the entry in gByClass, and gByName points to it there. Those pointers hold because an
 * unordered_map does not move its elements when it grows.
 */
#include "engine/object/ComponentTable.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace gf {
namespace {

std::unordered_map<std::type_index, ComponentType> gByClass;
std::map<std::string, const ComponentType*, std::less<>> gByName;

}  // namespace

void ComponentTable::Add(const std::type_info& type, ComponentType entry) {
    // Adding a class again changes nothing, since emplace keeps the first entry.
    const ComponentType& stored = gByClass.emplace(type, std::move(entry)).first->second;
    gByName.emplace(stored.name, &stored);
}

const ComponentType* ComponentTable::Find(std::string_view name) {
    const auto found = gByName.find(name);
    return found != gByName.end() ? found->second : nullptr;
}

const ComponentType& ComponentTable::TypeOf(const Component& component) {
    const auto found = gByClass.find(typeid(component));
    if (found != gByClass.end()) return found->second;
    throw std::logic_error(std::string(typeid(component).name()) + " is not in the table of component types");
}

}  // namespace gf
