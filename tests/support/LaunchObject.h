#pragma once

#include "core/loop/CorutineManagerFixUpdate.h"
#include "core/loop/TaskRunner.h"
#include "core/pool/ObjectPool.h"
#include "core/startup/SystemInit.h"

namespace gf {

/// A launch object with the dispatchers, the task runner and the pool, which runs no start-up sequence.
inline Ref<Object> MakeLaunchObject() {
    const Ref<Object> launch = Object::Create("launch");
    launch->KeepAcrossScenes();
    launch->Add<SystemInit>()->SetEnabled(false);
    launch->Add<CorutineManager>();
    launch->Add<CorutineManagerFixUpdate>();
    launch->Add<TaskRunner>();
    Object::Create("pool", launch)->Add<ObjectPool>();
    return launch;
}

}  // namespace gf
