#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Shows those of its object's children that are near the main character, and hides the others.
class HideNotActiveObject : public Component {
public:
    /// One round over the children.
    void CullAround(Vec3 playerPosi);

protected:
    void OnStart() override { DoCheck(); }

private:
    void DoCheck();
};

}  // namespace gf
