#include "core/title/TitleMenuManager.h"

#include "core/ExClass.h"
#include "core/startup/ChangeSceneManager.h"
#include "data/patch/DbHelperPatch.h"
#include "engine/canvas/Image.h"
#include "online/patch/AssetLoader.h"
#include "online/patch/PatchManager.h"

namespace gf {
namespace {

constexpr const char* kLogoCode = "charactersprites_cat_white_black";
/// A picture's assets are its texture and then its sprites.
constexpr size_t kLogoElement = 1;

}  // namespace

void TitleMenuManager::OnStart() {
    logo = object().Find("logo")->Get<Image>();
    StartRoutine(LoadLogo());
}

Routine TitleMenuManager::LoadLogo() {
    co_await WaitWhile([] { return PatchManager::Instance()->downloading; });
    if (!DbHelperPatch::Instance()->GetPatchDetailByAssetCode(kLogoCode)) co_return;  // It was never downloaded.
    const Ref<AssetLoader> loader = AssetLoader::Instance();
    ShowLogo(loader->GetAssetsAndConvertToSprite(kLogoCode));
    // At the first start the scene's preload came before the download.
    if (!logo->sprite)
        co_await loader->LoadAsset<Asset>(kLogoCode, [this](const AssetList& found) { ShowLogo(found); });
}

void TitleMenuManager::ShowLogo(const AssetList& picture) {
    if (picture.size() <= kLogoElement) return;
    logo->SetSprite(std::dynamic_pointer_cast<Sprite>(picture[kLogoElement]));
    ExClass::On(logo);
}

void TitleMenuManager::ChangeSceneToGameMain() { ChangeSceneManager::Instance()->LoadScene(SCENE::GameScene); }

}  // namespace gf
