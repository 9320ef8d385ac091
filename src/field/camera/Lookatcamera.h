#pragma once

#include "core/loop/CorutineManager.h"

namespace gf {

class Camera;
class SpriteRenderer;

/// A billboard of the landscape behind the title and the lobby: it stands on the terrain, turns to face its camera
/// about the vertical axis, and sorts its parts by how far it is from that camera.
class Lookatcamera : public Updated<Component> {
public:
    void UpdateMe() override;

protected:
    void OnStart() override;

private:
    void FaceCamera();

    std::vector<Ref<SpriteRenderer>> splist;
    Ref<Camera> cc;
    /// Stands for the whole billboard: while it is out of sight nothing turns.
    Ref<SpriteRenderer> rebss;
    int count = 0;
};

}  // namespace gf
