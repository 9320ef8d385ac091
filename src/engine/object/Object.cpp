/*
 * Builds, copies, moves, searches and destroys the tree of objects, in which parents own their
 * children and components. New, cloned and moved objects enter through Adopt, and Detach takes
 * them out again. Changes of activity go through RefreshActivity, which first sets the flags of
 * the whole subtree and then lets the components run their hooks. Hooks may change the tree, so
 * the code around them walks snapshots or indices, and removed objects and components are handed
 * to the World to be freed later.
 */
#include "engine/object/Object.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/object/ComponentTable.h"
#include "engine/object/World.h"

namespace gf {
namespace {

bool AnyComponent(const Component&) { return true; }

// Lists parents before their children. An inactive child is skipped with everything below it, as
// nothing under it can be active.
void CollectActive(const Object& object, std::vector<Ref<Object>>& found) {
    for (const auto& child : object.children()) {
        if (!child->IsActive()) continue;
        found.push_back(*child);
        CollectActive(*child, found);
    }
}

template <class Test>
Ref<Object> FirstOf(const std::vector<Ref<Object>>& objects, Test test) {
    const auto found = std::ranges::find_if(objects, test);
    return found != objects.end() ? *found : nullptr;
}

/// Copies one tree, then points the references inside it at the copies.
class TreeCopier : ObjectLinks {
public:
    std::unique_ptr<Object> Copy(const Object& original) {
        // The new root has no parent, so nothing in the copy is active and no OnCreate runs until
        // Clone adopts the finished tree.
        auto root = std::make_unique<Object>(original.name() + "(Clone)");
        Fill(*root, original);
        // Relinking waits for the whole tree, because a field may refer to an object that is
        // copied after it.
        for (const Field& field : links_) field.Relink(*this);
        return root;
    }

private:
    void Fill(Object& copy, const Object& original) {
        copies_[&original] = &copy;
        copy.SetTag(original.tag());
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.localPosition());
        copy.SetLocalRotation(original.localRotation());
        copy.SetLocalScale(original.localScale());
        for (const auto& component : original.components()) {
            // A doomed component has no copy, so a reference to it in the copied tree goes on
            // pointing at the original.
            if (!component->IsDoomed()) CopyComponent(copy, *component);
        }
        for (const auto& child : original.children()) Fill(*Object::Create(child->name(), copy), *child);
    }

    void CopyComponent(Object& owner, Component& original) {
        const ComponentType& type = ComponentTable::TypeOf(original);
        Component& copy = owner.Add(type.make());
        copies_[&original] = &copy;
        copy.SetEnabled(original.enabled());
        // Offsets from the start of the whole object: a component class may have other bases before Component.
        void* const copied = dynamic_cast<void*>(&copy);
        // The first copy of a class works out the layout, and later copies reuse it from the table
        // entry. An incomplete layout sends every copy of that class down the slower path below,
        // which lists the fields of both objects.
        if (!type.layout) {
            originalFields_.Clear();
            type.listFields(copy, originalFields_);
            type.layout = std::make_unique<const FieldLayout>(originalFields_, copied, type.size);
        }
        if (type.layout->complete()) {
            type.layout->Copy(copied, dynamic_cast<const void*>(&original));
            type.layout->ListLinks(copied, links_);
            return;
        }
        copiedFields_.Clear();
        type.listFields(copy, copiedFields_);
        originalFields_.Clear();
        type.listFields(original, originalFields_);
        // Fields are paired by position, so a class has to list the same fields in the same order
        // for every instance.
        for (size_t i = 0; i < originalFields_.size(); ++i) copiedFields_[i].CopyFrom(originalFields_[i]);
        // Only those that can hold references wait for the tree to be complete.
        for (const Field& field : copiedFields_) {
            if (field.HoldsLinks()) links_.Add(field);
        }
    }

    Ref<Object> Resolve(const Value&) const override { return nullptr; }
    Tracked* CopyOf(Tracked* original) const override {
        const auto found = copies_.find(original);
        return found != copies_.end() ? found->second : original;
    }

    std::unordered_map<const Tracked*, Tracked*> copies_;
    /// The fields of the copies that can hold references, to be pointed into the copy once it is complete.
    FieldList links_;
    FieldList copiedFields_, originalFields_;
};

}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    return (parent ? *parent : World::Get().ActiveScene()).Adopt(std::make_unique<Object>(std::move(name)));
}

Ref<Object> Object::Clone(Ref<Object> parent) const {
    return (parent ? *parent : World::Get().ActiveScene()).Adopt(TreeCopier().Copy(*this));
}

void Object::Destroy() {
    if (!std::exchange(doomed_, true)) World::Get().DestroyLater(*this);
}

void Object::DestroyNow() {
    // The order matters. With finishing_ set, RefreshActivity switches the whole tree off, so
    // routines stop and OnDisable runs first. FinishTree then runs OnDestroy while the objects
    // have not yet expired, and only after that are they expired and taken out of the parent.
    if (std::exchange(finishing_, true)) return;
    doomed_ = true;
    RefreshActivity();
    FinishTree();
    ExpireTree();
    if (parent_) World::Get().FreeLater(Detach());
}

void Object::FinishTree() {
    finishing_ = true;
    for (Component* component : All(AnyComponent, Reach::Self)) component->Finish();
    for (const Ref<Object>& child : Children()) {
        // A hook may have destroyed this child or moved it elsewhere since the snapshot was taken.
        // A moved child lives on under its new parent.
        if (child && child->parent_ == this) child->FinishTree();
    }
}

void Object::ExpireTree() {
    // FinishTree passes over doomed components because All skips them, so they get their OnDestroy
    // here. For those already finished, the call returns at once. The index allows for hooks that
    // add components and make the vector reallocate.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Finish();  // Those that were doomed already.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ExpireTree();
    for (const auto& component : components_) component->Expire();
    Expire();
}

void Object::Bury(Component& component) {
    const auto found = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // The move leaves an empty pointer in the list, which the next line removes before anything
    // can walk over it.
    World::Get().FreeLater(std::move(*found));
    components_.erase(found);
    ++componentChanges_;
}

uint64_t Object::LineageFingerprint() const {
    uint64_t mixed = 1;
    for (const Object* object = this; object; object = object->parent_) {
        for (const uint64_t value : {uint64_t{object->identity().slot}, uint64_t{object->identity().generation},
                                     uint64_t{object->componentChanges_}}) {
            mixed = (mixed ^ value) * 0x9e3779b97f4a7c15;
            // Multiplication carries only upwards, so this folds the high half back into the low
            // bits before the next value is mixed in. The result depends on the order of the
            // values as well as on the values themselves.
            mixed ^= mixed >> 32;
        }
    }
    return mixed;
}

bool Object::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

void Object::KeepAcrossScenes() { Root()->MoveUnder(World::Get().Persistent(), Keep::LocalPlacement); }

std::string Object::FullPath() const { return parent() ? parent_->FullPath() + "/" + name_ : name_; }

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    RefreshActivity();
    if (parent_) parent_->NotifyChildrenChanged();
}

void Object::RefreshActivity() {
    // Every flag is right before any hook runs, since hooks look around and change things.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // All routines stop before the first OnDisable runs, so no hook here finds a routine of an
    // affected component still going.
    if (!active_) std::ranges::for_each(affected, &Component::StopAllRoutines);
    std::ranges::for_each(affected, &Component::MatchObjectState);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    // An object without a parent counts as active only if it is a scene, which is why templates
    // and detached trees stay inactive.
    const bool active = activeSelf_ && !finishing_ && (parent_ ? parent_->active_ : isScene_);
    // If this object's state stays the same, so does that of everything below it, and the walk can
    // end. Switching on a child of an inactive parent therefore reaches no component.
    if (std::exchange(active_, active) == active) return;
    if (!active) ++deactivations_;
    for (const auto& component : components_) {
        if (active) World::Get().NoteActive(*component);
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void Object::NotifyChildrenChanged() {
    // The size is read again on each turn, since a hook may add or remove components.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->running_) RunLogged([&] { components_[i]->OnChildrenChanged(); });
    }
}

Ref<Object> Object::parent() const { return parent_ && !parent_->isScene_ ? parent_ : nullptr; }

Ref<Object> Object::Root() { return parent() ? parent_->Root() : this; }

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    adopted.MarkMoved();
    // Needs parent_ to be set already. An object moved from one active parent to another still has
    // active_ set, so it gets neither OnDisable nor OnEnable.
    adopted.RefreshActivity();
    NotifyChildrenChanged();
    return adopted;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_->children_;
    // Carrying it to the back first lets pop_back remove it while the other siblings keep their
    // order. The object must have a parent.
    CarryToEnd(static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Object> self = std::move(siblings.back());
    siblings.pop_back();
    std::exchange(parent_, nullptr)->NotifyChildrenChanged();
    return self;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object* scene = this;
    while (scene->parent_) scene = scene->parent_;
    MoveUnder(parent ? *parent : *scene, keep);
}

void Object::MoveUnder(Object& parent, Keep keep) {
    if (finishing_ || &parent == parent_) return;
    if (parent.IsWithin(*this)) throw std::logic_error("Cannot put " + FullPath() + " inside itself");
    if (keep == Keep::WorldPlacement) {
        // The world values are read before any local value changes, since they depend on the local
        // ones.
        const Vec3 worldRotation = rotation(), parentScale = parent.WorldScale(), worldScale = WorldScale();
        localPosition_ = parent.ToLocal(position());
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scale of 4 becomes a local scale of 0.5. Where the
            // parent's scale is 0, nothing can be divided and the local scale stays as it was.
            if (parentScale[axis] != 0) localScale_[axis] = worldScale[axis] / parentScale[axis];
        }
        // The new parent is put in place just for SetRotation, so that the rotation is worked out
        // against it. The old one must come back afterwards, because Detach looks for this object
        // among the children of parent_.
        Object* before = std::exchange(parent_, &parent);
        SetRotation(worldRotation);
        parent_ = before;
    }
    parent.Adopt(Detach());
    if (!active_) return;
    for (Component* component : All(AnyComponent, Reach::ActiveChildren)) {
        if (component->running_) RunLogged([component] { component->OnParentChanged(); });
    }
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_) snapshot.push_back(*child);
    return snapshot;
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Out-of-range indices are clamped: INT32_MAX among five siblings gives 4.
    const int last = static_cast<int>(siblings.size()) - 1, to = Clamp(index, 0, last);
    if (siblings[to].get() == this) return;
    if (to == 0 || to == last) {
        CarryToEnd(to);
    } else {
        // Swaps are plain pointer moves, where a rotation makes three ownership hand-overs of each sibling.
        const int from = SiblingIndex(), step = from < to ? 1 : -1;
        // Moving B from 1 to 3 in A B C D E gives A C B D E, then A C D B E.
        for (int i = from; i != to; i += step) siblings[i].swap(siblings[i + step]);
    }
    parent_->NotifyChildrenChanged();
}

void Object::CarryToEnd(int end) {
    // A number or an effect leaves, or comes to the front of, thousands of siblings often: there is no search for
    // it first, since the walk from that end inwards, handing each sibling one step outwards, stops where it was.
    auto& siblings = parent_->children_;
    const int step = end == 0 ? 1 : -1;
    std::unique_ptr<Object> carried;
    // To carry B to the end of A B C D, D is lifted out, then C is exchanged for D and B for C,
    // leaving A C D and an empty last place for B. The loop has no bound of its own and relies on
    // this object being among the siblings.
    for (int i = end; carried.get() != this; i += step) carried.swap(siblings[i]);
    siblings[end] = std::move(carried);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        // Siblings may share a name: if the rest of the path is not found below the first match,
        // the next one is tried.
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Ref<Object>> Object::Descendants() const {
    std::vector<Ref<Object>> found = Children();
    // The list grows while it is being walked, so each level is followed by the next. FindBelow
    // relies on this to meet the nearest match first.
    for (size_t i = 0; i < found.size(); ++i) {
        for (const auto& child : found[i]->children_) found.push_back(*child);
    }
    return found;
}

Ref<Object> Object::FindBelow(std::string_view pathEnd) const {
    return FirstOf(Descendants(), [=](Ref<Object> object) { return object->PathEndsWith(pathEnd); });
}

// Matches whole names from the end backwards. For "ui/panel", the object "panel" strips its name,
// leaving "ui/", and asks its parent about "ui". For "subpanel" it is left with "sub", which does
// not end in a slash, so there is no match.
bool Object::PathEndsWith(std::string_view pathEnd) const {
    if (!pathEnd.ends_with(name_)) return false;
    pathEnd.remove_suffix(name_.size());
    if (pathEnd.empty()) return true;
    return pathEnd.ends_with('/') && parent() && parent_->PathEndsWith(pathEnd.substr(0, pathEnd.size() - 1));
}

std::vector<Ref<Object>> Object::AllActive() {
    std::vector<Ref<Object>> found;
    for (const Object* scene : World::Get().Scenes()) CollectActive(*scene, found);
    return found;
}

Ref<Object> Object::FindActive(std::string_view pathEnd) {
    return FirstOf(AllActive(),
                   [=](Ref<Object> object) { return object->PathEndsWith(pathEnd) && !object->IsDoomed(); });
}

Ref<Object> Object::FindWithTag(std::string_view tag) {
    return FirstOf(AllActive(), [=](Ref<Object> object) { return object->tag_ == tag && !object->IsDoomed(); });
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    ++componentChanges_;
    // The owner must be set before the calls below, as MatchObjectState reads it. The reference
    // stays good even if a hook adds more components, because the vector holds only pointers.
    added.object_ = this;
    if (active_) World::Get().NoteActive(added);
    added.MatchObjectState();
    return added;
}

Component* Object::First(Test test, Reach reach) const {
    for (const auto& component : components_) {
        if (!component->doomed_ && test(*component)) return component.get();
    }
    if (reach == Reach::Self) return nullptr;
    if (reach == Reach::Parents) return parent_ ? parent_->First(test, reach) : nullptr;
    for (const auto& child : children_) {
        // This tests the child's own flag, not active_, so a search within a template or below an
        // inactive object still finds children that are switched on themselves. The object where
        // the search starts is looked at whatever its flags.
        if (reach == Reach::ActiveChildren && !child->activeSelf_) continue;
        if (Component* found = child->First(test, reach)) return found;
    }
    return nullptr;
}

std::vector<Component*> Object::All(Test test, Reach reach) const {
    std::vector<Component*> found;
    Collect(test, reach, found);
    return found;
}

void Object::Collect(Test test, Reach reach, std::vector<Component*>& found) const {
    for (const auto& component : components_) {
        if (!component->doomed_ && test(*component)) found.push_back(component.get());
    }
    if (reach == Reach::Self) return;
    for (const auto& child : children_) {
        if (reach == Reach::AllChildren || child->activeSelf_) child->Collect(test, reach, found);
    }
}

std::vector<Component*> Object::AllLoaded(Test test) { return World::Get().FindComponents(test); }

}  // namespace gf
