/*
 * Kills the game partway through its writes to disk, then starts it again and checks that the
 * stage it was in either happened whole or not at all. A rehearsal first plays the stages
 * undisturbed, noting the holdings around each and how many changes it makes to the data folder.
 * Each kill then replays the stages from an empty folder up to a chosen one and dies after a
 * number of changes drawn from that count. The stages build on one another, so both runs must play
 * them in the same order and leave each deal the same way.
 */
#include <fmt/format.h>
#include <signal.h>

#include "data/db/DbInstance.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Json.h"
#include "pilot/ScreenReader.h"
#include "soak/TradingTest.h"
#include "soak/Tripwire.h"

namespace gf {
namespace {

/// What a stage of the visit does to the holdings and the disk when nothing interrupts it.
struct Outcome {
    std::string stage, before, after;
    // Serves as the upper limit when the moment of a kill is drawn, so it has to be above 0.
    int changes = 0;
    FIELDS(stage, before, after, changes)
};

struct Verdict {
    std::string integrity_check;
    FIELDS(integrity_check)
};

class SoakKills : public TradingTest {
protected:
    struct Stage {
        std::string name;
        std::function<void()> play;
        bool isDeal = false;
    };
    // Counts from 0 in the list below, so it means the warp; a stage put in before that one shifts
    // it.
    static constexpr size_t kFirstStageWithASave = 3;

    std::vector<Stage> Stages() {
        std::vector<Stage> stages = {
            {"the first start", [this] { Play("see 100%"); }},
            {"the naming and the patch", [this] { ReachLobby(); }},
            {"stocking up", [this] { StockUp(); }},
            {"a warp and its saves", [this] { EnterYard(); }},
        };
        // Each stage holds its own copy of the deal, because it is played after this loop has
        // ended.
        for (const Deal& deal : Deals())
            stages.push_back({deal.name, [this, deal] { EXPECT_TRUE(Make(deal)) << deal.name; }, true});
        return stages;
    }

    std::vector<Outcome> Rehearse() {
        const TempFolder notes;
        EarlierVisit([&] {
            Tripwire::Watch(dataFolder.path());
            std::vector<Outcome> outcomes;
            for (const Stage& stage : Stages()) {
                // Nothing can be read before the first start, which leaves what every new player owns.
                const std::string before = outcomes.empty() ? "" : Holdings();
                // The result is dropped: changes made before this point, such as those of leaving
                // the last deal, don't belong to this stage.
                Tripwire::TakeCount();
                stage.play();
                // Braces evaluate from left to right, so the holdings are read before the count is
                // taken.
                outcomes.push_back({stage.name, before, Holdings(), Tripwire::TakeCount()});
                if (stage.isDeal) Leave();
            }
            WriteFileSafely(notes / "outcomes", ToJson(outcomes));
        });
        return FromJson<std::vector<Outcome>>(ReadFile(notes / "outcomes").value()).value();
    }

    // Takes the index of the stage to die in; those before it are played to their end, without a
    // limit on changes.
    void PlayUntilKilled(size_t lastStage, int changes) {
        std::filesystem::remove_all(dataFolder.path());
        std::filesystem::create_directory(dataFolder.path());
        Tripwire::Watch(dataFolder.path());
        const std::vector<Stage> stages = Stages();
        for (size_t stage = 0; stage < lastStage; ++stage) {
            stages[stage].play();
            if (stages[stage].isDeal) Leave();
        }
        Tripwire::KillAfter(changes);
        stages[lastStage].play();
        // If the stage makes fewer changes than it did in rehearsal, the process still ends by the
        // signal that the test expects, with the stage complete.
        raise(SIGKILL);
    }

    void ReturnToLobby() {
        // A kill before the player was named leads back to the input field, and a later one to the
        // lobby's button.
        PlayUntil([] { return pilot::IsVisible("inpfield") || pilot::IsVisible("start_btn"); });
        Play(pilot::IsVisible("inpfield") ? "include steps/lobby.play" : "wait 1");
        for (const DB_LIST db : EnumValues<DB_LIST>())
            EXPECT_EQ(DbInstance::GetDatabase(db).QueryFirst<Verdict>("pragma integrity_check")->integrity_check, "ok");
        const auto isMain = [](const auto& character) { return character->tPlayerCharacter->isCharEquip(); };
        EXPECT_EQ(std::ranges::count_if(Owned().GetAllPlayerData(), isMain), 1);
    }
};

TEST_F(SoakKills, LeaveEachDealWholeOrUnmade) {
    const std::vector<Outcome> outcomes = Rehearse();
    for (const Outcome& outcome : outcomes) ASSERT_GT(outcome.changes, 0) << outcome.stage;

    const int kills = Round::Length(5);
    for (int kill = 0; kill < kills; ++kill) {
        // Spreads the kills evenly over the stages: with 10 outcomes and 5 kills, they fall on
        // stages 0, 2, 4, 6 and 8.
        const size_t stage = kill * outcomes.size() / kills;
        // Range leaves out its upper end, so a stage of 8 changes gives 1 to 8. The seed joins
        // round and kill, as 7003 for round seed 7 and kill 3, so a failure can be played again
        // from SOAK_SEED.
        const int changes = 1 + RandomStream(Round::Seed() * 1000 + kill).Range(0, outcomes[stage].changes);
        SCOPED_TRACE(fmt::format("SOAK_SEED={}: killed after {} of the {} changes of {}", Round::Seed(), changes,
                                 outcomes[stage].changes, outcomes[stage].stage));
        // The statement runs in a child process, so the kill spares the test itself, and the data
        // folder is left as the child had it for the visit that follows.
        ASSERT_EXIT(PlayUntilKilled(stage, changes), testing::KilledBySignal(SIGKILL), "");
        EarlierVisit([&] {
            ReturnToLobby();
            EXPECT_THAT(Holdings(), testing::AnyOf(outcomes[stage].before, outcomes[stage].after));
            if (stage >= kFirstStageWithASave) EXPECT_GT(Saved().trainingStep, 0) << "The save file was lost";
        });
    }
}

}  // namespace
}  // namespace gf
