#include <algorithm>

#include "data/player/TUserData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/save/TrainingStep.h"
#include "engine/canvas/Label.h"
#include "pilot/ScreenReader.h"
#include "soak/TradingTest.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

/// A folder's files, by their path within it, or a folder in their place.
using Files = std::map<std::string, std::optional<std::string>>;

constexpr const char* kDamages[] = {"truncated", "flipped", "emptied", "deleted", "replaced by a folder"};

/// Saves, databases and keys: whatever a start reads that the player could not do without, or that the game keeps.
bool IsPlayersFile(const std::string& name) {
    return !Contains(name, ".damaged-") &&
           (name == "keys.yaml" || name == "Server/keycode" || (name.ends_with(".qjv") || name.ends_with(".db3")));
}

Files Snapshot(const Path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder);
        if (entry.is_directory()) {
            if (fs::exists(folder / (name + ".qjv")) || IsPlayersFile(name)) files[name] = std::nullopt;
        } else if (IsPlayersFile(name)) {
            files[name] = ReadFile(entry.path());
        }
    }
    return files;
}

void Restore(const Path& folder, const Files& files) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) {
        if (bytes) WriteFileSafely(folder / name, *bytes);
    }
}

void Damage(const Path& file, const std::string& damage, RandomStream& dice) {
    std::string bytes = ReadFile(file).value();
    if (bytes.empty() && (damage == "truncated" || damage == "flipped")) {
        return;
    } else if (damage == "truncated") {
        WriteFileSafely(file, bytes.substr(0, dice.Range(0, static_cast<int>(bytes.size()))));
    } else if (damage == "flipped") {
        bytes[dice.Range(0, static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << dice.Range(0, 8));
        WriteFileSafely(file, bytes);
    } else if (damage == "emptied") {
        WriteFileSafely(file, "");
    } else {
        fs::remove(file);
        if (damage != "deleted") fs::create_directories(file / "in the way");
    }
}

class SoakDamagedFiles : public TradingTest {
protected:
    /// What the player owns and is called, and whether they are past the tutorial.
    static std::string Progress() {
        return Holdings() + TUserData::UserName() + "\n" +
               std::to_string(PlayingDataSaveManager::Instance()->pData.trainingStep == kTutorialDone);
    }

    /// Starts the game once, and stops at the lobby or at whatever stops it there.
    void Start(const std::string& damaged, const std::string& progress) {
        std::string refusal;
        try {
            Play("allow \"\"");
            PlayUntil([] { return pilot::IsVisible("start_btn") || pilot::IsVisible("failure"); }, 60);
            if (pilot::IsVisible("failure"))
                refusal = Object::FindActive("Canvas/failure")->FindBelow("reason")->Get<Label>()->text();
        } catch (const std::exception& failure) {
            refusal = failure.what();
        }
        if (damaged.empty()) EXPECT_EQ(refusal, "");
        if (!refusal.empty()) {
            // A refusal is no loss, when it says which file to put back.
            EXPECT_THAT(refusal, testing::HasSubstr(Path(damaged).filename().string())) << damaged;
            return;
        }
        EXPECT_EQ(Progress(), progress) << damaged;
    }
};

TEST_F(SoakDamagedFiles, NoCrashNoSilentLossAndTheOtherFilesUntouched) {
    const TempFolder scratch;
    EarlierVisit([&] {
        BecomeRich();
        for (int save = 0; save < 2; ++save) {
            PlayingDataSaveManager::Instance()->Save();
            PlayingDataSaveManager::Instance()->SaveUI();
            PlayingDataSaveManager::Instance()->SaveFriend();
        }
        WriteFileSafely(scratch / "progress", Progress());
    });
    const std::string progress = ReadFile(scratch / "progress").value();
    const Files rich = Snapshot(dataFolder.path());

    // What an undisturbed start changes is no damage.
    EarlierVisit([&] { Start("", progress); });
    const Files started = Snapshot(dataFolder.path());
    std::vector<std::string> changing;
    for (const auto& [name, bytes] : rich)
        if (started.contains(name) && started.at(name) != bytes) changing.push_back(name);

    std::vector<std::pair<std::string, std::string>> cases;
    for (const auto& [name, bytes] : rich)
        for (const char* damage : kDamages) cases.emplace_back(name, damage);
    for (size_t i = cases.size(); i > 1; --i) std::swap(cases[i - 1], cases[dice.Range(0, static_cast<int>(i))]);
    cases.resize(std::min<size_t>(cases.size(), Round::Length(3)));

    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name + " " + damage);
        Restore(dataFolder.path(), rich);
        Damage(dataFolder / name, damage, dice);
        const Files before = Snapshot(dataFolder.path());
        EXPECT_NO_THROW(EarlierVisit([&] { Start(name, progress); }));
        const Files after = Snapshot(dataFolder.path());
        for (const auto& [other, bytes] : before) {
            if (other == name) continue;
            EXPECT_TRUE(after.contains(other)) << other;
            if (std::ranges::find(changing, other) == changing.end()) EXPECT_EQ(after.at(other), bytes) << other;
        }
        // What stood in a record's place must not hold its saves up.
        if (name.starts_with("Icon/")) {
            EXPECT_NO_THROW(EarlierVisit([&] {
                Start(name, progress);
                const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
                EXPECT_TRUE(saves->Save() && saves->SaveUI() && saves->SaveFriend());
            }));
        }
    }
}

}  // namespace
}  // namespace gf
