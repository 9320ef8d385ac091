#pragma once

#include <vector>

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Image;
class WorldMapIcon;

/// The map of the world, which points at where the player is.
class UI_WorldMapMenu : public UI_ManagerCore {
protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine BeforeDeactive() override;

private:
    void SetArrow();
    void RestTarget();

    std::vector<Ref<WorldMapIcon>> icon;
    Ref<Image> arrow;
    Ref<WorldMapIcon> targetIcon;
};

}  // namespace gf
