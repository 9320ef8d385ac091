#pragma once

#include <vector>

#include "engine/object/Object.h"

namespace gf {

class CommonButton;
class ObjectPart;

/// On the root of every poolable object, whose name is that of its PoolEnum kind.
class PoolBase : public Component {
public:
    /// Makes the object ready for reuse.
    virtual void DestroyOrPool();
    /// Returns the pooled objects inside this one, and last this one.
    virtual void Release();

    /// The most idle copies of this kind that the pool keeps.
    int maxPool = 30;

    FIELDS(maxPool)

protected:
    void OnCreate() override;

private:
    std::vector<Ref<CommonButton>> ev2;
    std::vector<Ref<ObjectPart>> p2;
};

}  // namespace gf
