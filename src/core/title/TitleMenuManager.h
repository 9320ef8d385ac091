#pragma once

#include "engine/assets/Asset.h"
#include "engine/object/Object.h"

namespace gf {

class Image;

/// Puts the downloaded logo on its child "logo", which stays hidden when there is none.
class TitleMenuManager : public Component {
public:
    void ChangeSceneToGameMain();

protected:
    void OnStart() override;

private:
    Routine LoadLogo();
    void ShowLogo(const AssetList& picture);

    Ref<Image> logo;
};

}  // namespace gf
