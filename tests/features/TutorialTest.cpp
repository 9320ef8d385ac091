/*
 * Plays the tutorial up to a chosen step, saves the game there, then starts it again from copies
 * of that save and plays on to the end. FollowUntil is the engine of both visits: it reads the
 * saved step, performs whatever the screen offers, lets a few frames pass and looks again.
 * ComeBack presses through the start screen until the question whether to go on appears. A last
 * test holds that question back by marking the character as not ready.
 */
#include <fmt/format.h>

#include "data/save/PlayingDataSaveManager.h"
#include "data/save/TrainingStep.h"
#include "features/tutorial/TrainingManager.h"
#include "field/actor/Player.h"
#include "pilot/FieldReader.h"
#include "pilot/ScreenReader.h"
#include "rules/CharacterParameter.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

class Tutorial : public FieldTest {
protected:
    /// Does what the screen asks for, until that step has been saved.
    void FollowUntil(int step) {
        // The match is exact, so a step that play has already passed ends in the turn limit below.
        const auto reached = [step] { return Saved().trainingStep == step; };
        for (int turn = 0; !reached(); ++turn) {
            ASSERT_LT(turn, 1000) << "stuck at step " << Saved().trainingStep;
            if (const auto point = Offered()) {
                Play(fmt::format("tap {} {}", point->x, point->y));
            } else if (Saved().trainingStep == 0 && pilot::IsFieldFree()) {
                Play("walk 18 18");
            } else if (Saved().trainingStep == 1 && pilot::IsFieldFree()) {
                Play("hunt trainingStep == 2");
            }
            int frames = 0;
            // Gives the game at most 21 checks to react, and returns at once when the step is
            // reached.
            PlayUntil([&] { return reached() || ++frames > 20; });
        }
    }

    void ComeBack() {
        Play(
            "press start_offline_btn\nawait story_menu/skip\nwait 3.2\ntap story_menu/skip\nawait c2\nexpect map == "
            "52");
    }

private:
    static std::optional<Vec2> Offered() {
        // The first name with a ready point wins, so a result or item window is answered before
        // the talk and the focus box.
        for (const char* name : {"result_ok", "openitem/skip_btn", "talk_menu/mask_btn", "focus_box"}) {
            if (const auto point = pilot::ReadyPointOn(name)) return pilot::FlipY(*point);
        }
        return std::nullopt;
    }
};

struct Quit {
    int playedUntil;
    /// Differs for a step that is saved for less than a frame.
    int saved = playedUntil;
};

void PrintTo(const Quit& quit, std::ostream* out) { *out << quit.saved; }

class TutorialResumed : public Tutorial, public testing::WithParamInterface<Quit> {};

TEST_P(TutorialResumed, EitherAnswerLeadsToTheFirstFieldWithTheHatchling) {
    EarlierVisit([this] {
        Play("include steps/new_game.play\npress c1");
        FollowUntil(GetParam().playedUntil);
        Saved().trainingStep = GetParam().saved;
        PlayingDataSaveManager::Instance()->Save();
    });
    for (const bool skips : {false, true}) {
        // Both answers start from the same save: each plays in its own copy, so what the first run
        // writes is not seen by the second.
        const TempFolder copy;
        std::filesystem::copy(dataFolder.path(), copy.path(), std::filesystem::copy_options::recursive);
        options.dataFolder = copy.path();
        EarlierVisit([&] {
            ComeBack();
            Play(skips ? "press c2" : "press c1");
            FollowUntil(kTutorialDone);
            Play("expect map == 1 10\ngone shutter_menu\nexpect species != 1\nexpect species != 7");
            if (!skips) Play("expect cards == 1");
        });
    }
}

// As when the character's pictures take a while to load.
TEST_F(Tutorial, TheOfferToGoOnWaitsForTheCharacter) {
    EnterYard();
    Saved().trainingStep = 3;
    CharacterParameter& block = *Hero().charparam();
    // Set before the manager exists, so that it meets an unready character from its first frame.
    block.isInit = false;
    Object::Create("training")->Add<TrainingManager>();
    Wait(1);
    EXPECT_FALSE(pilot::IsVisible("c2"));
    block.isInit = true;
    Play("await c2");
}

constexpr Quit kQuits[] = {{0, -1}, {0},  {1},      {2}, {3}, {4}, {5},     {6},
                           {61},    {62}, {62, 63}, {7}, {8}, {9}, {9, 10}, {12}};

INSTANTIATE_TEST_SUITE_P(Steps, TutorialResumed, testing::ValuesIn(kQuits));

}  // namespace
}  // namespace gf
