/*
 * Queues scene loads and unloads and carries them out, in the order requested, when RunPending is
 * called; queries by name answer at once from World's list. The persistent scene is left out of
 * Loaded, so no name finds it and a single-mode load does not remove it.
 */
#include "engine/object/Scenes.h"

#include "engine/base/Log.h"
#include "engine/object/Template.h"
#include "engine/object/TemplateSource.h"
#include "engine/object/World.h"

namespace gf::Scenes {
namespace {

std::vector<std::function<void()>> gPending;

std::vector<Object*> Loaded() {
    std::vector<Object*> scenes = World::Get().Scenes();
    std::erase(scenes, &World::Get().Persistent());
    return scenes;
}

Object* Find(const std::string& name) {
    for (Object* scene : Loaded()) {
        if (scene->name() == name) return scene;
    }
    return nullptr;
}

Wait Schedule(std::function<void()> change) {
    const auto done = std::make_shared<bool>(false);
    gPending.push_back([change = std::move(change), done] {
        // The flag is set after a failed change as well, so whoever awaits it is not left hanging.
        RunLogged(change);
        *done = true;
    });
    return WaitUntil([done] { return *done; });
}

void LoadNow(const std::string& name, Mode mode) {
    // Expanded before anything is removed, so a missing scene file fails while the old scenes
    // still stand.
    const Value description = ExpandTemplate("scenes/" + name);
    World& world = World::Get();
    if (mode == Mode::Single) {
        for (Object* scene : Loaded()) world.RemoveScene(*scene);
    }
    Object& scene = world.AddScene(name);
    if (mode == Mode::Single) world.SetActiveScene(scene);
    FillObject(scene, description);
    // Comes after the filling, since FillObject wants an inactive object, and overrides an
    // "active" entry in the description.
    scene.SetActive(true);
}

}  // namespace

Wait Load(std::string name, Mode mode) {
    return Schedule([name = std::move(name), mode] { LoadNow(name, mode); });
}

Wait Unload(std::string name) {
    return Schedule([name = std::move(name)] {
        if (Object* scene = Find(name)) World::Get().RemoveScene(*scene);
    });
}

bool IsLoaded(const std::string& name) { return Find(name) != nullptr; }

void SetActive(const std::string& name) {
    if (Object* scene = Find(name)) World::Get().SetActiveScene(*scene);
}

std::string ActiveName() { return World::Get().ActiveScene().name(); }

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const Object* scene : Loaded()) names.push_back(scene->name());
    return names;
}

void RunPending() {
    // The queue is emptied first, so a change that schedules another adds it to the next run and
    // not to the list being walked.
    for (const auto& change : std::exchange(gPending, {})) change();
}

}  // namespace gf::Scenes
