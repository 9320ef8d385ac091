/*
 * Fixes the order in which one frame advances. RunStarts is repeated between stages so that
 * objects made in one are started before the next steps them.
 */
#include "engine/Frame.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Pointer.h"
#include "engine/draw/WorldPass.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/object/Clock.h"
#include "engine/object/Scenes.h"
#include "engine/object/World.h"
#include "engine/realtime/RealtimeDatabase.h"
#include "engine/tween/Tween.h"

namespace gf {

void RunFrame(double realSeconds) {
    World& world = World::Get();
    Clock::BeginFrame(realSeconds);
    Scenes::RunPending();
    world.RunStarts();

    Http::Poll();
    RealtimeDatabase::PollAll();
    Input::BeginFrame();
    Pointer::Dispatch();
    world.RunStarts();

    while (Clock::NextFixedStep()) world.RunStep(World::kFixedUpdate);
    world.RunStarts();
    world.RunStep(World::kUpdate);
    world.RunStarts();
    ResumeRoutines();
    Tween::StepAll();
    world.RunStarts();
    world.RunStep(World::kLateUpdate);

    world.EndFrame();
    // Layout comes last, so it sees what this frame's steps, routines and tweens have changed.
    Canvas::LayOutAll();
}

void BuildDrawList(DrawList& list) {
    list.Clear();
    WorldPass::Draw(list);
    Canvas::DrawAll(list);
}

void DestroyWorld() { World::Get().Clear(); }

}  // namespace gf
