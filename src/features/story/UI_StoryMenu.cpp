/*
 * Plays the pages in order and loads GameScene after the last one or on a tap of skip. OnStart
 * opens the menu itself. InitFn starts the music and sets page 1, then AfterFadeInFn runs the
 * timed loop and turns the later pages through SwitchPage.
 */
#include "features/story/UI_StoryMenu.h"

#include "core/ExClass.h"
#include "core/startup/ChangeSceneManager.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "presentation/sound/Sound.h"
#include "presentation/sprite/SpriteStore.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

struct Page {
    MTEXT_NUM text;
    float seconds;
};

// The pages stand for 23 seconds in all (2.5 + 2.5 + 3 + 4 + 4 + 7), besides the time the turns
// take.
constexpr Page story[] = {
    {MTEXT_NUM::UI_NPC_story_1, 2.5f}, {MTEXT_NUM::UI_NPC_story_2, 2.5f}, {MTEXT_NUM::UI_NPC_story_3, 3},
    {MTEXT_NUM::UI_NPC_story_4, 4},    {MTEXT_NUM::UI_NPC_story_5, 4},    {MTEXT_NUM::UI_NPC_story_6, 7},
};
constexpr int kPageCount = std::ssize(story);

}  // namespace

void UI_StoryMenu::InitParts() {
    player = Part<SpriteSheetGroupPlayer>("player");
    img = Part<Image>("img");
    text = Part<Label>("text");
    page_text = Part<Label>("page");
    skip = Part<CommonButton>("skip");
    minAliveTime = 0;
}

void UI_StoryMenu::OnStart() {
    Init();
    Open();
}

Routine UI_StoryMenu::InitFn() {
    StartRoutine(Sound::Instance()->PlayBgm(BGM::pud_field3, 1));
    SwitchPageCore(1);
    co_await NextFrame();
}

Routine UI_StoryMenu::AfterFadeInFn() {
    skip->pointerUpAction = [this] { Leave(); };
    for (int page = 1; page <= kPageCount; ++page) {
        // Page 1 was already set in InitFn, before the fade-in, so it gets no turn.
        if (page > 1) co_await SwitchPage(page);
        co_await Seconds(story[page - 1].seconds);
    }
    Leave();
}

void UI_StoryMenu::SwitchPageCore(int page) {
    img->SetSprite(SpriteStore::Instance()->GetStorySprite(Format("story_{0}", page)));
    text->SetText(ExClass::Text(story[page - 1].text));
    page_text->SetText(Format("{0}/{1}", page, kPageCount));
}

Routine UI_StoryMenu::SwitchPage(int page) {
    // Waiting for Off to finish keeps the new picture and text from appearing before On starts.
    co_await player->Off();
    SwitchPageCore(page);
    co_await player->On();
}

void UI_StoryMenu::Leave() {
    // Skip and the end of the loop can both arrive here. The exchange returns the old flag, so
    // only the first call loads the scene.
    if (!std::exchange(leaving_, true)) ChangeSceneManager::Instance()->LoadScene(SCENE::GameScene);
}

}  // namespace gf
