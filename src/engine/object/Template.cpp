/*
 * Builds object trees from expanded descriptions and keeps the loaded templates by path.
 * TreeBuilder works in two passes: Fill makes the objects and components, then Build reads the
 * component fields, with NearestObject turning names into handles. LoadTemplate hangs its trees
 * below World's template root and remembers failures as well as results.
 */
#include "engine/object/Template.h"

#include <fmt/format.h>

#include <set>
#include <unordered_map>

#include "engine/FreshStart.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/object/ComponentTable.h"
#include "engine/object/TemplateSource.h"
#include "engine/object/World.h"

namespace gf {
namespace {

constexpr std::string_view kTemplatePrefix = "template:";

/// Finds what a field names, looking outward from the field's own object.
class NearestObject : public ObjectLinks {
public:
    NearestObject(Object& owner, Object& top) : owner_(owner), top_(top) {}

    Ref<Object> Resolve(const Value& value) const override {
        const std::string name = value.AsText();
        const Ref<Object> found = name == "."    ? Ref<Object>(owner_)
                                  : name == ".." ? owner_.parent()
                                  : name.starts_with(kTemplatePrefix)
                                      ? LoadTemplate(name.substr(kTemplatePrefix.size()))
                                      : Search(name);
        if (!found) value.Fail(fmt::format("there is no object '{}'", name));
        return found;
    }

    Tracked* CopyOf(Tracked* original) const override { return original; }

private:
    Ref<Object> Search(const std::string& name) const {
        // Widens one level at a time: for a Button inside a Panel, "Label" is sought below the
        // Button, then below the Panel, and last below the top. It never looks above the top.
        for (Ref<Object> scope = owner_; scope && scope != top_; scope = scope->parent()) {
            if (const Ref<Object> found = scope->FindBelow(name)) return found;
        }
        const Ref<Object> found = top_.FindBelow(name);
        // The top's own name counts only when nothing below it matches.
        return found || top_.name() != name ? found : top_;
    }

    Object& owner_;
    Object& top_;
};

/// Makes the whole tree before it reads any field, so that fields can refer to any part of it.
class TreeBuilder {
public:
    void Build(Object& top, const Value& description) {
        Fill(top, description);
        // unread_ points into the description, which therefore has to outlive this loop.
        for (const auto& [component, fields] : unread_) {
            FieldList list;
            ComponentTable::TypeOf(*component).listFields(*component, list);
            bool enabled = true;
            list.Add("enabled", enabled);
            const NearestObject links(component->object(), top);
            list.Read(*fields, {.strict = true, .links = &links});
            // Applied last, so the component has its fields by the time it is switched on or off.
            // Without an "enabled" entry it is switched on.
            component->SetEnabled(enabled);
        }
    }

private:
    void Fill(Object& object, const Value& description) {
        for (const auto& [key, value] : description.entries()) {
            if (key == "name") {
                object.SetName(value.AsText());
            } else if (key == "tag") {
                object.SetTag(value.AsText());
            } else if (key == "active") {
                object.SetActive(value.AsBool());
            } else if (key == "position") {
                object.SetLocalPosition(FromValue<Vec3>(value));
            } else if (key == "rotation") {
                // A single number is a turn about z: 90 becomes (0, 0, 90).
                object.SetLocalRotation(value.IsList() ? FromValue<Vec3>(value) : Vec3(0, 0, value.AsFloat()));
            } else if (key == "scale") {
                // Starts at 1, so an axis that ReadValue leaves untouched keeps its size.
                Vec3 scale(1);
                ReadValue(scale, value);
                object.SetLocalScale(scale);
            } else if (key == "children") {
                for (const Value& child : value.items()) Fill(*Object::Create("", object), child);
            } else {
                // Whatever follows a '#' only keeps keys apart: "Image" and "Image#2" both look up
                // the type "Image", so one object can hold two of a type.
                const ComponentType* type = ComponentTable::Find(key.substr(0, key.find('#')));
                if (!type) value.Fail(fmt::format("'{}' is not a component type", key));
                unread_.emplace_back(&object.Add(type->make()), &value);
            }
        }
    }

    std::vector<std::pair<Component*, const Value*>> unread_;
};

}  // namespace

void FillObject(Object& object, const Value& description) { TreeBuilder().Build(object, description); }

bool TemplateExists(const std::string& path) { return Resources::Exists(path + ".yaml"); }

namespace {

std::unordered_map<std::string, Ref<Object>> gLoaded;
std::set<std::string> gBroken;

const KeptForGood kept([] {
    gLoaded.clear();
    gBroken.clear();
});

}  // namespace

Ref<Object> LoadTemplate(const std::string& path) {
    // A broken path has an empty handle in gLoaded, and gBroken keeps it from being tried again. A
    // handle that went empty in another way leads to a new load.
    if (gLoaded[path] || gBroken.contains(path)) return gLoaded[path];

    // Stored before it is filled, so a template whose fields name the template itself gets this
    // object and does not load without end.
    const Ref<Object> object = gLoaded[path] = Object::Create("", World::Get().Templates());
    if (!RunLogged([&] { FillObject(*object, ExpandTemplate(path)); })) {
        gBroken.insert(path);
        // Destroying the half-built tree empties the handle in gLoaded and the one returned below.
        object->DestroyNow();
    }
    return object;
}

void ForgetTemplate(const std::string& path) {
    if (const auto found = gLoaded.find(path); found != gLoaded.end()) {
        if (found->second) found->second->DestroyNow();
        gLoaded.erase(found);
    }
    gBroken.erase(path);
    // Drops the parsed text of this path alone; files that it includes stay parsed.
    ForgetSource(path);
}

}  // namespace gf
