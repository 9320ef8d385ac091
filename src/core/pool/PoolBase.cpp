#include "core/pool/PoolBase.h"

#include <ranges>

#include "core/ObjectPart.h"
#include "core/pool/ObjectPool.h"

namespace gf {

void PoolBase::OnCreate() {
    // TODO(CommonButton): collect the active buttons into ev2.
    p2 = object().GetAllInChildren<ObjectPart>();
}

void PoolBase::DestroyOrPool() {
    // TODO(CommonButton): each button of ev2 that still exists loses its actions and its drag mode.
    for (const Ref<ObjectPart>& parts : p2) {
        if (parts) parts->InitActiveStatus();
    }
}

void PoolBase::Release() {
    const std::vector<Ref<PoolBase>> pooled = object().GetAllInChildren<PoolBase>();
    for (const Ref<PoolBase>& member : pooled | std::views::reverse) {
        if (!member) continue;
        member->DestroyOrPool();
        ObjectPool::Instance()->Return(member->object());
    }
}

}  // namespace gf
