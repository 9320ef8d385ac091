#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace gf {

enum class Inactive { Skip, Include };
/// Which placement an object keeps when it gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named node of a scene, with a placement, children and components.
class Object final : public Tracked {
public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
    /// A deep copy of this template or live tree, with the same local placement and "(Clone)" after its name.
    /// References within the tree point into the copy.
    Ref<Object> Clone(Ref<Object> parent = nullptr) const;

    /// At the end of the frame.
    void Destroy();
    /// Leaves the tree at once. The memory still lasts until the end of the frame.
    void DestroyNow();
    /// Its destruction, or that of an object above it, has been asked for.
    bool IsDoomed() const;
    /// Moves the tree that this object is in out of reach of scene loads.
    void KeepAcrossScenes();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// The names from the top of its scene down, joined by "/".
    std::string FullPath() const;

    /// Its own flag.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Its own flag and those of all above it. A template is never active.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    /// How many times it has gone inactive, so that whoever holds it can tell that it may have come back as something
    /// else, as a pooled object does.
    unsigned Deactivations() const { return deactivations_; }

    // The tree.
    Ref<Object> parent() const;
    Ref<Object> Root();
    /// It becomes the last child; with an empty parent it moves to the top of its scene.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPlacement);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Empty when there is no such child.
    Ref<Object> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    /// For walks that change nothing.
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// Also true for the object itself.
    bool IsWithin(const Object& ancestor) const;
    /// The child at that path ("panel/title"), active or not.
    Ref<Object> Find(std::string_view path) const;
    /// The nearest object below this one whose path ends like that, active or not.
    Ref<Object> FindBelow(std::string_view pathEnd) const;
    /// Everything below it, nearest first.
    std::vector<Ref<Object>> Descendants() const;

    // Components. T is a class, a base class or an interface; doomed components are skipped.
    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = *component;
        Add(std::move(component));
        return added;
    }
    Component& Add(std::unique_ptr<Component> component);
    template <class T>
    Ref<T> Get() const {
        return Downcast<T>(First(&IsA<T>, Reach::Self));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Cast<T>(All(&IsA<T>, Reach::Self));
    }
    /// On this object, else depth first below it.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return Downcast<T>(First(&IsA<T>, Below(inactive)));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(All(&IsA<T>, Below(inactive)));
    }
    /// On this object, else on the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        return Downcast<T>(First(&IsA<T>, Reach::Parents));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Goes up whenever one of its components is added, destroyed or removed: a list made from them holds while this
    /// stays the same.
    uint32_t componentChanges() const { return componentChanges_; }
    /// Changes whenever what a search among the components of it and those above it could find may have changed: a
    /// component added, destroyed or removed there, or an object on the way up moved under another.
    uint64_t LineageFingerprint() const;

    // Searches among the active objects of all loaded scenes.
    /// The oldest component of that type. Cheap: it does not walk the scenes.
    template <class T>
    static Ref<T> FindComponent() {
        const std::vector<Component*> found = AllLoaded(&IsA<T>);
        return found.empty() ? nullptr : Downcast<T>(found.front());
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents() {
        return Cast<T>(AllLoaded(&IsA<T>));
    }
    /// By name or by the end of a path. These three walk the scenes: not for every frame.
    static Ref<Object> FindActive(std::string_view pathEnd);
    static Ref<Object> FindWithTag(std::string_view tag);
    static std::vector<Ref<Object>> AllActive();
    bool PathEndsWith(std::string_view pathEnd) const;

    // Placement. Rotations are degrees about z, then x, then y; 180 about y mirrors and a tilt about x squashes.
    Vec3 localPosition() const { return localPosition_; }
    Vec3 localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Vec3 degrees);
    void SetLocalScale(Vec3 scale);
    Vec3 position() const { return Vec3(WorldMatrix()[3]); }
    Vec3 rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Vec3 degrees);
    /// Along its own axes.
    void Translate(Vec3 offset);
    /// About its own axes.
    void Rotate(Vec3 degrees);
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    const glm::mat4& WorldMatrix() const {
        if (moved_) RefreshMatrix();
        return worldMatrix_;
    }
    /// Goes up whenever it, or an object above it, is moved, turned or scaled: what was worked out from its placement
    /// holds while this stays the same.
    uint32_t placements() const { return placements_; }
    /// Starts fetching from memory what its placement reads, ahead of a walk over many objects.
    void FetchPlacement() const;

    explicit Object(std::string name);
    ~Object() override;

private:
    friend Component;
    friend class World;

    using Test = bool (*)(const Component&);
    enum class Reach { Self, ActiveChildren, AllChildren, Parents };

    /// A class that nothing derives from is told by its type alone, which is far cheaper than a cast.
    template <class T>
    static bool IsA(const Component& component) {
        if constexpr (std::is_final_v<T>) return typeid(component) == typeid(T);
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    /// For what IsA<T> has passed: a final class was matched by its exact type, so it needs no cast.
    template <class T>
    static T* Downcast(Component* component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) return static_cast<T*>(component);
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Component*>& components) {
        std::vector<Ref<T>> result;
        for (Component* component : components) result.push_back(Downcast<T>(component));
        return result;
    }
    static Reach Below(Inactive inactive) {
        return inactive == Inactive::Skip ? Reach::ActiveChildren : Reach::AllChildren;
    }
    Component* First(Test test, Reach reach) const;
    std::vector<Component*> All(Test test, Reach reach) const;
    void Collect(Test test, Reach reach, std::vector<Component*>& found) const;
    static std::vector<Component*> AllLoaded(Test test);

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    /// Moves it to `end`, the first or the last place among its siblings; those between keep their order.
    void CarryToEnd(int end);
    void MoveUnder(Object& parent, Keep keep);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    void FinishTree();
    void ExpireTree();
    void Bury(Component& component);
    void MarkMoved();
    void RefreshMatrix() const;

    std::string name_, tag_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // What placing it reads, together: from here to the end.
    /// At the top of a scene this is the scene's own hidden object.
    Object* parent_ = nullptr;
    Vec3 localPosition_{0}, localRotation_{0}, localScale_{1};
    mutable glm::mat4 worldMatrix_{1};
    mutable bool moved_ = true;
    uint32_t placements_ = 0, componentChanges_ = 0;
    bool activeSelf_ = true, active_ = false, doomed_ = false, finishing_ = false, isScene_ = false;
    unsigned deactivations_ = 0;
};

/// Resolves references while a template is read or a tree copied.
class ObjectLinks {
public:
    virtual ~ObjectLinks() = default;
    /// The object that a template's value names.
    virtual Ref<Object> Resolve(const Value& name) const = 0;
    /// The copy of `original`, or `original` itself when it lies outside the copied tree.
    virtual Tracked* CopyOf(Tracked* original) const = 0;
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& target, const Value& value, const ReadContext& context) {
        target = nullptr;
        if (value.IsNull() || !context.links) return;
        if constexpr (std::is_same_v<T, Object>) {
            target = context.links->Resolve(value);
        } else {
            target = context.links->Resolve(value)->template Get<T>();
            if (!target) value.Fail("'" + value.AsText() + "' lacks the component that this field needs");
        }
    }
    static void Relink(Ref<T>& target, const ObjectLinks& links) {
        if (target) target = dynamic_cast<T*>(links.CopyOf(dynamic_cast<Tracked*>(target.Get())));
    }
};

}  // namespace gf
