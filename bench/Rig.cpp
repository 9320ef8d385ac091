/*
 * Starts the game once per process, brings it to a town where the player can move, and then drives
 * it frame by frame. Get creates the rig and Stop destroys it. Everything that lets time pass goes
 * through Step, which meters the frame and afterwards runs an empty pilot command so that logged
 * errors surface. Waiting, tapping and warping are built from Step, so their frames are metered
 * too.
 */
#include "Rig.h"

#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/save/TrainingStep.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/object/Clock.h"
#include "engine/window/Window.h"
#include "features/item/UseItemManager.h"
#include "field/actor/Player.h"
#include "field/map/WarpPoint.h"
#include "pilot/ScreenReader.h"
#include "pilot/Script.h"
#include "rules/GiftSys.h"
#include "ui/menu/UIManager.h"

namespace gf::bench {
namespace {

constexpr int kPetSpecies[DbHelperPlayer::kMostPets] = {4, 7, 10, 21};
constexpr double kPatienceSeconds = 60;
constexpr float kTapSeconds = 0.05f;

std::unique_ptr<Rig> gRig;

pilot::Pilot::Options OptionsFor(const Path& dataFolder) {
    pilot::Pilot::Options options;
    options.dataFolder = dataFolder;
    return options;
}

bool IsFieldMoving() { return GameMainController::ReadyPlayer() && !UIManager::Instance()->IsOnGui(); }

}  // namespace

Rig& Rig::Get(Window* window) {
    // The pointer is set once the constructor has returned. If starting the game throws,
    // HasStarted stays false and the next call tries again. Once the rig exists, the window passed
    // in is ignored.
    if (!gRig) gRig = std::make_unique<Rig>(window);
    return *gRig;
}

bool Rig::HasStarted() { return gRig != nullptr; }

void Rig::Stop() { gRig.reset(); }

// The pilot is given the folder's path, so dataFolder_ must be declared before pilot_. That order
// also keeps the folder until the pilot is gone.
Rig::Rig(Window* window) : window_(window), pilot_(OptionsFor(dataFolder_.path())) {
    for (const pilot::ScriptLine& line : pilot::ReadScript(ProgramFolder() / "../../tests/play/steps/lobby.play")) {
        pilot_.Run(line.text);
        Step();  // So that the window has drawn what a player sees on the way.
    }
    PlayingDataSave& saved = PlayingDataSaveManager::Instance()->pData;
    saved.trainingStep = kTutorialDone;
    saved.UI_Status_ON = saved.UI_Log_ON = saved.UI_QuestView_ON = saved.UI_Skill_ON = true;
    saved.UI_Status_Map_STATUS = MAP_STATUS::NORMAL;
    GiftSys::Instance()->CheckGift();  // Made on the field, this check would open the login board over it.

    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    // Asks for one more slot until that is turned down, to make room for the pets equipped below.
    while (owned.PlusPetSlot()) {
    }
    for (const int species : kPetSpecies) owned.EquipPet(owned.GetCharacter(species).value());

    // The destination has to be in place before the tap that starts the game.
    WarpPoint::NextMap = MAPENUM::PUD_TOWN_1001;
    WarpPoint::NextSpawnPoint = "main";
    Tap("start_offline_btn");
    StepUntil(IsFieldMoving);
}

void Rig::Step() {
    meter.Time([this] {
        if (window_) window_->PumpEvents();
        pilot_.Step();
        // Without a window the draw list is still built, so its cost is counted and QuadCount has
        // something to report. With a window list_ is left alone, and QuadCount stays 0.
        window_ ? window_->Show() : BuildDrawList(list_);
    });
    // Also closes in this frame whatever was timed since the last one, such as the clutter of a
    // fight or the call that begins a warp.
    meter.EndFrame();
    if (window_) {
        mostDrawCalls = std::max(mostDrawCalls, window_->drawCalls());
        mostTriangles = std::max(mostTriangles, window_->triangles());
        triangles += window_->triangles();
        ++framesDrawn;
    }
    pilot_.Run("wait 0");  // Throws what the game has logged.
}

void Rig::StepFor(float seconds) {
    for (const double end = Clock::RealTime() + seconds; Clock::RealTime() < end;) Step();
}

void Rig::StepUntil(const std::function<bool()>& condition) {
    // The condition is tested before each step and before the deadline, so one that already holds
    // costs no frame, and one that comes true in the last frame still counts.
    for (const double end = Clock::RealTime() + kPatienceSeconds; !condition(); Step()) {
        if (Clock::RealTime() > end) throw std::runtime_error("What was waited for never happened");
    }
}

void Rig::Tap(const std::string& name) {
    using Kind = InputEvent::Kind;
    // Looked up once, so the release lands where the press did even if the control has moved
    // meanwhile.
    const Vec2 point = pilot::PointOn(name);
    Input::Post({Kind::PointerMove, point});
    Input::Post({Kind::PointerDown, point});
    StepFor(kTapSeconds);
    Input::Post({Kind::PointerUp, point});
    // One more frame, so that the release is handled before the caller goes on.
    Step();
}

void Rig::Warp(MAPENUM map) {
    // Must be taken before the warp. The old field still counts as moving just after the call, so
    // the wait also requires that its controller is gone; otherwise it could end at once on the
    // old field.
    const Ref<GameMainController> before = GameMainController::Instance();
    meter.Time([map] { UseItemManager::Instance()->WarpToAny(map, "main"); });
    StepUntil([&] { return !before && IsFieldMoving(); });
}

}  // namespace gf::bench
