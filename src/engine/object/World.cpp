/*
 * Keeps the game's objects in scenes and works through their components frame by frame. NoteActive
 * files a component under its class, NoteEnabled queues it for its start, RunStarts moves it on to
 * the step lists, and RunStep calls its hook from there. Deferred destructions wait in doomed_
 * until EndFrame, which also frees what was destroyed. The queues hold Refs that are checked
 * before use, so a component may go while it is still listed.
 */
#include "engine/object/World.h"

#include <algorithm>
#include <bit>

#include "engine/base/Log.h"

namespace gf {

World& World::Get() {
    // Never destroyed: no hook may run while other statics are being torn down.
    static World& world = *std::make_unique<World>().release();
    return world;
}

// The persistent scene has to be added first: Persistent() takes the front of the list, and Clear
// leaves that scene standing.
World::World() : templates_(MakeScene("templates")) { AddScene("persistent").SetActive(true); }

std::unique_ptr<Object> World::MakeScene(std::string name) {
    auto scene = std::make_unique<Object>(std::move(name));
    scene->isScene_ = true;
    scene->activeSelf_ = false;
    return scene;
}

Object& World::AddScene(std::string name) { return *scenes_.emplace_back(MakeScene(std::move(name))); }

void World::RemoveScene(Object& scene) {
    scene.DestroyNow();
    const auto place = std::ranges::find(scenes_, &scene, &std::unique_ptr<Object>::get);
    // The memory stays until EndFrame, for callers that still hold a reference to the scene.
    FreeLater(std::move(*place));
    scenes_.erase(place);
}

std::vector<Object*> World::Scenes() const {
    std::vector<Object*> scenes;
    for (const auto& scene : scenes_) scenes.push_back(scene.get());
    return scenes;
}

Object& World::ActiveScene() {
    if (activeScene_) return *activeScene_;
    // Only the persistent scene is left, so a nameless one is made to take new objects.
    if (scenes_.size() == 1) AddScene("").SetActive(true);
    return *scenes_.back();
}

void World::NoteActive(Component& component) {
    if (component.kind_) return;
    const auto [kind, isNew] = kinds_.try_emplace(typeid(component));
    // Growth of the map does not move its values, so these pointers stay good here and in the
    // components.
    if (isNew) kindsInOrder_.push_back(&kind->second);
    component.kind_ = &kind->second;
    component.indexInKind_ = kind->second.members.size();
    kind->second.members.push_back(&component);
}

// Fills the gap with the last member, without a search. With A, B, C and A destroyed, C moves to
// index 0 and the list is C, B. NoteActive must have registered the component.
void World::NoteDestroyed(Component& component) {
    std::vector<Component*>& members = component.kind_->members;
    members[component.indexInKind_] = members.back();
    members.back()->indexInKind_ = component.indexInKind_;
    members.pop_back();
}

void World::NoteEnabled(Component& component) {
    if (component.started_) return ListForSteps(component);
    unstarted_.push_back(component);
}

void World::ListForSteps(Component& component) {
    for (size_t i = 0; i < stepped_.size(); ++i) {
        // Steps 1, 2 and 4 belong to lists 0, 1 and 2.
        const unsigned step = 1u << i;
        if ((component.listedSteps_ | component.kind_->unusedSteps) & step) continue;
        component.listedSteps_ |= step;
        stepped_[i].push_back(component);
    }
}

void World::RunStarts() {
    for (size_t i = 0; i < unstarted_.size(); ++i) {  // By index: a start may create more.
        Component* component = unstarted_[i].Get();
        // One that is not running leaves the queue unstarted and needs another NoteEnabled. The
        // exchange keeps a component that was queued twice from starting twice.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        ListForSteps(*component);
        RunLogged([component] { component->OnStart(); });
    }
    unstarted_.clear();
}

void World::RunStep(Step step) {
    const auto hook = step == kFixedUpdate ? &Component::OnFixedUpdate
                      : step == kUpdate    ? &Component::OnUpdate
                                           : &Component::OnLateUpdate;
    std::vector<Ref<Component>>& listed = stepped_[std::countr_zero<unsigned>(step)];
    // The count is taken beforehand, so what a hook adds to this list waits for the next run.
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i].Get();
        if (component && component->running_) RunLogged([=] { (component->*hook)(); });
    }
    std::erase_if(listed, [step](Ref<Component> component) {
        if (!component) return true;
        if (component->running_ && !(component->kind_->unusedSteps & step)) return false;
        // With its bit cleared, ListForSteps can list the component again when it is next enabled.
        component->listedSteps_ &= ~step;
        return true;
    });
}

void World::EndFrame() {
    for (size_t i = 0; i < doomed_.size(); ++i) {  // By index: a destruction may ask for more.
        if (const Ref<Object> object = doomed_[i].As<Object>()) object->DestroyNow();
        if (const Ref<Component> component = doomed_[i].As<Component>()) component->DestroyComponentNow();
    }
    doomed_.clear();
    while (!remains_.empty()) std::exchange(remains_, {});
}

void World::Clear() {
    while (scenes_.size() > 1) RemoveScene(*scenes_.back());
    for (const Object* holder : {&Persistent(), &Templates()}) {
        while (const Ref<Object> object = holder->Child(0)) object->DestroyNow();
    }
    EndFrame();
}

std::vector<Component*> World::FindComponents(Object::Test test) {
    // Whether a class passes the test is found out once, from the first of its components to be seen.
    Search& search = searches_[test];
    for (; search.kindsSeen < kindsInOrder_.size(); ++search.kindsSeen) {
        search.undecided.push_back(kindsInOrder_[search.kindsSeen]);
    }
    std::erase_if(search.undecided, [&](ComponentKind* kind) {
        // Without a member there is nothing to test, so the class stays undecided until a later
        // search.
        if (kind->members.empty()) return false;
        if (test(*kind->members.front())) search.matching.push_back(kind);
        return true;
    });

    std::vector<Component*> found;
    for (const ComponentKind* kind : search.matching) {
        for (Component* component : kind->members) {
            const Object& object = component->object();
            if (!component->doomed_ && object.IsActive() && !object.IsDoomed()) found.push_back(component);
        }
    }
    std::ranges::sort(found, std::greater(), &Component::instanceId);
    return found;
}

}  // namespace gf
