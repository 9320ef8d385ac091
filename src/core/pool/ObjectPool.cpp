/*
 * Hands out copies of template objects and takes them back for reuse. PoolInit files one getter
 * per kind in poolRef. GetNormal takes an idle copy from poolStatus, and only when there is none
 * does TemplateOf run the getter, so that a clone can be made. Return queues an object under the
 * kind that its name gives, or destroys it. ResetPool empties both maps before it fills poolRef
 * again.
 */
#include "core/pool/ObjectPool.h"

#include "core/Effect.h"
#include "core/ExClass.h"
#include "core/pool/PoolBase.h"
#include "engine/base/Log.h"
#include "field/registry/InputMap.h"
#include "field/registry/InputUtil.h"
#include "presentation/effect/ParticleHelper.h"
#include "ui/InputMenu.h"

namespace gf {
namespace {

PoolEnum KindOf(EFFECT effect) { return ExClass::ToPoolEnum(EnumName(effect)); }

}  // namespace

void ObjectPool::PoolInit() {
    // A menu, a menu part or an effect that bears a kind's name is that kind's template.
    for (const auto part : EnumValues<InputMenu::PARTS>()) {
        poolRef[ExClass::ToPoolEnum(EnumName(part))] = [part] { return InputMenu::Instance()->GetMenuObject(part); };
    }
    for (const auto menu : EnumValues<InputMenu::MENU>()) {
        poolRef[ExClass::ToPoolEnum(EnumName(menu))] = [menu] { return InputMenu::Instance()->GetMenuObject(menu); };
    }
    for (const EFFECT effect : EnumValues<EFFECT>()) {
        poolRef[KindOf(effect)] = [effect] { return ParticleHelper::GetPaticleRaw(effect); };
    }
    for (const PoolEnum drop : InputMap::WalkDropKinds()) {
        poolRef[drop] = [drop] { return InputMap::Instance()->WalkDrop(drop); };
    }
    poolRef[PoolEnum::itemObj] = [] { return InputMap::Instance()->item(); };
    poolRef[PoolEnum::monsterdamageui] = [] {
        return InputUtil::Instance()->GetPrefabs(InputUtil::PARTS::damage_monsterdamageui);
    };
    // The loops above may have filed a getter under NONE; without it TemplateOf refuses NONE like
    // any kind that has no template.
    poolRef.erase(PoolEnum::NONE);
}

Ref<Object> ObjectPool::TemplateOf(PoolEnum key) {
    const Ref<Object> source = poolRef.contains(key) ? poolRef[key]() : nullptr;
    // Precreate reads maxPool from the template unchecked, and Return ignores an object without
    // PoolBase, so such a template is refused here.
    if (source && source->Get<PoolBase>()) return source;
    LogError("There is no poolable template for " + EnumName(key));
    return nullptr;
}

Ref<Object> ObjectPool::GetNormal(PoolEnum key) {
    std::deque<Ref<Object>>& idle = poolStatus[key];
    Ref<Object> copy;
    // The step after the body drops the front entry whether it was taken, gone or doomed, so the
    // copy handed out leaves the queue too.
    for (; !copy && !idle.empty(); idle.pop_front()) {
        if (idle.front() && !idle.front()->IsDoomed()) copy = idle.front();
    }
    if (!copy) {
        const Ref<Object> source = TemplateOf(key);
        if (!source) return nullptr;
        copy = source->Clone();
    }
    copy->SetActive(true);
    return copy;
}

Routine ObjectPool::Get(PoolEnum key, std::function<void(Ref<Object>)> callback) {
    if (const Ref<Object> copy = GetNormal(key)) callback(copy);
    co_return;
}

void ObjectPool::Reject(Object& copy) {
    LogError(copy.name() + " lacks the component that it was asked for");
    Return(copy);
}

void ObjectPool::Return(Ref<Object> value) {
    const Ref<PoolBase> pooled = value ? value->Get<PoolBase>() : nullptr;
    if (!pooled) return;
    // GetNormal and Precreate make the queues, so after ResetPool an older copy is destroyed on
    // return unless its kind has been asked for again.
    const auto idle = poolStatus.find(ExClass::ToPoolEnum(ExClass::nameWithOutClone(value)));
    const bool known = idle != poolStatus.end();
    // A second Return of an object that is already idle ends here; queued twice, it would go to
    // two callers.
    if (known && value->parent() == object() && std::ranges::find(idle->second, value) != idle->second.end()) return;

    // With maxPool 30 and 29 idle the object is kept as the thirtieth; with 30 idle it is
    // destroyed.
    const bool keep = known && std::ssize(idle->second) < pooled->maxPool && !value->IsDoomed();
    value->SetActive(false);
    value->SetParent(object(), Keep::LocalPlacement);
    if (keep) {
        idle->second.push_back(value);
    } else {
        value->Destroy();
    }
}

void ObjectPool::Precreate(PoolEnum key) {
    const Ref<Object> source = TemplateOf(key);
    if (!source) return;
    for (int i = source->Get<PoolBase>()->maxPool; i > 0; --i) {
        const Ref<Object> copy = source->Clone(object());
        copy->SetActive(false);
        poolStatus[key].push_back(copy);
    }
}

void ObjectPool::InitBootPool() {
    Precreate(PoolEnum::itemObj);
    Precreate(PoolEnum::monsterdamageui);
    for (const EFFECT effect : EnumValues<EFFECT>()) {
        if (effect != EFFECT::NONE) Precreate(KindOf(effect));
    }
}

void ObjectPool::ResetPool() {
    poolStatus.clear();
    poolRef.clear();
    ExClass::Clear(object());
    PoolInit();
}

}  // namespace gf
