#pragma once

#include "core/loop/CorutineManager.h"

namespace gf {

class SpriteRenderer;

/// A billboard of the backdrop: it stands on the hillside, faces the camera and is sorted by its distance.
class Lookatcamera : public Updated<Component> {
public:
    void UpdateMe() override;

protected:
    void OnStart() override;

private:
    void FaceCamera();

    std::vector<Ref<SpriteRenderer>> splist;
    Ref<Object> cc;
    int count = 0;
};

}  // namespace gf
