/*
 * Resets a pooled object's buttons and parts, which it gathers once at creation, and gives the
 * object back to ObjectPool together with the pooled objects inside it.
 */
#include "core/pool/PoolBase.h"

#include <ranges>

#include "core/ObjectPart.h"
#include "core/pool/ObjectPool.h"
#include "ui/button/CommonButton.h"

namespace gf {

void PoolBase::OnCreate() {
    ev2 = object().GetAllInChildren<CommonButton>();
    p2 = object().GetAllInChildren<ObjectPart>();
}

void PoolBase::DestroyOrPool() {
    for (const Ref<CommonButton>& button : ev2) {
        if (!button) continue;
        button->ResetAction();
        button->SetDragOnPointerDown(false);
    }
    for (const Ref<ObjectPart>& parts : p2) {
        if (parts) parts->InitActiveStatus();
    }
}

void PoolBase::Release() {
    const std::vector<Ref<PoolBase>> pooled = object().GetAllInChildren<PoolBase>();
    // Backwards, so that inner objects leave before the one that holds them; a holder destroyed
    // because its queue is full would otherwise take them along.
    for (const Ref<PoolBase>& member : pooled | std::views::reverse) {
        if (!member) continue;
        member->DestroyOrPool();
        ObjectPool::Instance()->Return(member->object());
    }
}

}  // namespace gf
