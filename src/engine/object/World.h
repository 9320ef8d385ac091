#pragma once

#include <array>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"

namespace gf {

/// What is known about all the components of one class.
struct ComponentKind {
    /// Those that have been on an active object.
    std::vector<Component*> members;
    unsigned unusedSteps = 0;
};

/// Owns every object and keeps the lists that the frame loop works through. For the engine, not for the game.
class World {
public:
    enum Step : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    static World& Get();

    /// A scene is a hidden object that holds the scene's top-level objects. It begins inactive.
    Object& AddScene(std::string name);
    void RemoveScene(Object& scene);
    /// The persistent one first, then in loading order.
    std::vector<Object*> Scenes() const;
    Object& Persistent() { return *scenes_.front(); }
    /// Where new objects go.
    Object& ActiveScene();
    void SetActiveScene(Object& scene) { activeScene_ = scene; }
    /// Holds the loaded templates; never active.
    Object& Templates() { return *templates_; }

    void RunStarts();
    void RunStep(Step step);
    /// Carries out the deferred destructions and frees what was destroyed.
    void EndFrame();
    /// Destroys every object, templates too.
    void Clear();

    void NoteActive(Component& component);
    void NoteEnabled(Component& component);
    void NoteDestroyed(Component& component);
    void DestroyLater(Ref<Tracked> objectOrComponent) { doomed_.push_back(objectOrComponent); }
    /// Keeps something alive until the end of the frame.
    void FreeLater(std::shared_ptr<void> remains) { remains_.push_back(std::move(remains)); }
    std::vector<Component*> FindComponents(Object::Test test);

    World();

private:
    struct Search {
        size_t kindsSeen = 0;
        std::vector<ComponentKind*> matching, undecided;
    };

    static std::unique_ptr<Object> MakeScene(std::string name);
    void ListForSteps(Component& component);

    std::vector<std::unique_ptr<Object>> scenes_;
    std::unique_ptr<Object> templates_;
    Ref<Object> activeScene_;
    std::unordered_map<std::type_index, ComponentKind> kinds_;
    std::vector<ComponentKind*> kindsInOrder_;
    std::unordered_map<Object::Test, Search> searches_;
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, 3> stepped_;
    std::vector<Ref<Tracked>> doomed_;
    std::vector<std::shared_ptr<void>> remains_;
};

}  // namespace gf
