#include "engine/Frame.h"

#include "engine/draw/Drawable.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/object/Clock.h"
#include "engine/object/Scenes.h"
#include "engine/object/World.h"

namespace gf {

void RunFrame(double realSeconds) {
    World& world = World::Get();
    Clock::BeginFrame(realSeconds);
    Scenes::RunPending();
    world.RunStarts();

    Http::Poll();
    Input::BeginFrame();
    world.RunStarts();

    while (Clock::NextFixedStep()) world.RunStep(World::kFixedUpdate);
    world.RunStarts();
    world.RunStep(World::kUpdate);
    world.RunStarts();
    ResumeRoutines();
    world.RunStarts();
    world.RunStep(World::kLateUpdate);

    world.EndFrame();
}

void BuildDrawList(DrawList& list) {
    list.Clear();
    Drawable::DrawAll(list);
}

void DestroyWorld() { World::Get().Clear(); }

}  // namespace gf
