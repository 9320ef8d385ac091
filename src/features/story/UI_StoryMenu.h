#pragma once

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class CommonButton;
class Image;
class Label;
class SpriteSheetGroupPlayer;

/// Tells the opening story, turning the pages by itself, and then starts the game.
class UI_StoryMenu : public UI_ManagerCore {
public:
    // Pages count from 1.
    void SwitchPageCore(int page);
    Routine SwitchPage(int page);

protected:
    void InitParts() override;
    void OnStart() override;

    Routine InitFn() override;
    Routine AfterFadeInFn() override;

private:
    void Leave();

    Ref<SpriteSheetGroupPlayer> player;
    Ref<Image> img;
    Ref<Label> text, page_text;
    Ref<CommonButton> skip;
    bool leaving_ = false;
};

}  // namespace gf
