// The steps of the tutorial.
#include "features/tutorial/TrainingManager.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/pool/ObjectPool.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "detail/ItemDetailManager.h"
#include "features/item/UseItemManager.h"
#include "field/actor/Player.h"
#include "field/registry/InputCharacter.h"
#include "online/web/WebApiManager.h"
#include "rules/CharacterParameter.h"
#include "rules/PlayingData.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr float kMonstersFromY = 15;
constexpr float kFirstKillExp = 500;
constexpr int kPresentRow = 1;
constexpr int kStarterItemId = 1;
constexpr MAPENUM kFirstField = MAPENUM::PUD_FLD_001;

SubMenuManager& Hud() { return *SubMenuManager::Instance(); }
GlobalMenuManager& Overlays() { return *GlobalMenuManager::Instance(); }
ItemDetailManager& Details() { return *ItemDetailManager::Instance(); }
PlayingDataSave& Saved() { return PlayingDataSaveManager::Instance()->pData; }

// Changes the save but not `step`, so the point of resumption can move ahead while the running
// step is still waiting.
void WriteSavedStep(int step) {
    Saved().trainingStep = step;
    PlayingDataSaveManager::Instance()->Save();
}

void AskTutorialOrSkip(std::function<void()> play, std::function<void()> skip) {
    Hud().ShowChoice({ExClass::Text(MTEXT_NUM::UI_COMMON_Tutorial), ExClass::Text(MTEXT_NUM::UI_COMMON_Skip)},
                     {std::move(play), std::move(skip)});
}

bool HasPresent() { return !DbHelperPlayer::Instance()->GetAllItem(kPresentRow).empty(); }

void WarpToFirstField() { UseItemManager::Instance()->WarpToAny(kFirstField, "top"); }

}  // namespace

Routine TrainingManager::Start() {
    // A saved step may not be playable after a restart, so it is replaced by its resumable one, in
    // memory and in the save, before the first wait.
    SaveStep(StepToResume(Saved().trainingStep));
    // Hud() dereferences the instance, so nothing may touch it until it exists.
    co_await WaitUntil([] { return static_cast<bool>(SubMenuManager::Instance()); });
    co_await NextFrame();  // The HUD's own start shows its buttons.
    Hud().InitTrainingMode();
    ExClass::Off(Hud().homeBtn);
}

int TrainingManager::StepToResume(int saved) {
    // These are saved a moment before their card is put on or their egg is opened.
    const bool needsCard = saved == kSkillTalk || saved == kOpenSkill || saved == kHotKey;
    // Comes first because it overrides the mapping at the end: a saved kHotKey returns to kCard
    // with no skill equipped, but to kOpenSkill with one.
    if (needsCard && DbHelperPlayer::Instance()->GetEquippingSkill().empty()) return kCard;
    // A present still in its row means that the use queued by Hatch did not go through before the
    // restart.
    if (saved == kFarewell && HasPresent()) return kHatch;
    // These go on in a window that the step before them opened.
    if (saved == kSpendPoints) return kOpenStatus;
    return saved == kHotKey ? kOpenSkill : saved;
}

void TrainingManager::SaveStep(int val) {
    step = val;
    WriteSavedStep(val);
}

void TrainingManager::OnUpdate() {
    // Set while the resume question is open. The step keeps its value then, so without this the
    // question would be asked on every update.
    if (pauseme) return;
    if (step == kNotOffered) {
        OfferTutorial();
    } else if (!isCheckReTutorial) {
        OfferToResume();
    } else {
        RunStep();
    }
}

void TrainingManager::OfferTutorial() {
    // A tutorial offered in this session must not be followed by the question whether to resume
    // it. If the player is not ready yet, `step` stays kNotOffered and the next update tries
    // again.
    isCheckReTutorial = true;
    if (!GameMainController::ReadyPlayer()) return;
    step = kWaiting;
    AskTutorialOrSkip(WhileAlive([this] { SaveStep(kWelcome); }), WhileAlive([this] {
                          Skip(!DbHelperPlayer::Instance()->GetAllItem({}, kStarterItemId).empty());
                      }));
}

void TrainingManager::OfferToResume() {
    if (!GameMainController::ReadyPlayer()) return;
    pauseme = true;
    const auto answered = [this] {
        isCheckReTutorial = true;
        pauseme = false;
    };
    AskTutorialOrSkip(WhileAlive(answered), WhileAlive([this, answered] {
                          // The pause must be lifted before Skip: with a present, Skip only moves
                          // to kFarewell, and that step needs OnUpdate to reach Finish.
                          answered();
                          Skip(HasPresent());
                      }));
}

void TrainingManager::Skip(bool hasPresent) {
    if (hasPresent) return Hatch();
    SaveAsDone();
    WarpToFirstField();
}

void TrainingManager::RunStep() {
    using enum MTEXT_NUM;
    const Ref<Player> player = GameMainController::ReadyPlayer();
    switch (step) {
        case kWelcome:
            if (!player) return;
            Hud().ShowTalk(ExClass::Text(UI_NPC_trainingTalk1));
            return SaveStep(kWalk);
        case kWalk:
            if (!player || player->object().position().y <= kMonstersFromY) return;
            Hud().ShowTalk(ExClass::Text(UI_NPC_trainingTalk2));
            return SaveStep(kFirstKill);
        case kFirstKill:
            if (player && player->charparam()->exp >= 1) RewardFirstKill();
            return;
        case kOpenStatus: return OpenStatus();
        case kSpendPoints:
            // Waits for the window that OpenStatus had opened and for the lock to go, trying again
            // on each update.
            if (Details().IsShowingDetail() && !Overlays().IsLocking()) SpendPoints();
            return;
        case kPet:
            if (Details().IsShowingDetail()) return;
            return Talk(UI_NPC_trainingTalk4, [this] { TalkThenVisit(UI_NPC_monsterTalk, {"party", 1, 2, kPetDone}); });
        case kPetDone: return Talk(UI_NPC_trainingTalk5, [this] { SaveStep(kCard); });
        case kCard: return TalkThenVisit(UI_NPC_cardTalk, {"card", 0, 2, kSkillTalk});
        case kSkillTalk:
            return Talk(UI_NPC_skillTalk, [this] {
                Hud().CloseTalk();
                SaveStep(kOpenSkill);
            });
        // The other visits are put into kWaiting by Talk. This one has no talk, so without the
        // assignment the next update would start the visit again.
        case kOpenSkill: step = kWaiting; return InvenThenDetailBtm({"skill", 0, 0, kHotKey, /*noAlertMode=*/true});
        case kHotKey: return AssignHotKey();
        case kHotKeyDone: return Talk(UI_NPC_trainingTalk6, [this] { SaveStep(kEquip); });
        case kEquip: return TalkThenVisit(UI_NPC_equipTalk, {"equip", 0, 3, kPresent});
        case kPresent:
            return Talk(UI_NPC_trainingTalk7, [this] {
                SaveStep(kHatch);
                Hud().CloseTalk();
            });
        case kHatch: return Hatch();
        case kCloseHatchling:
            if (!Details().IsShowingDetail()) return;
            Overlays().LockFocus();
            if (Overlays().IsLocking()) return;
            step = kWaiting;
            return FocusDetailClose([this] { SaveStep(kFarewell); });
        case kFarewell:
            // Holds the farewell until the queued use has reported back and no window is open.
            if (hatching_ || UIManager::Instance()->IsOnGui()) return;
            return Talk(UI_NPC_trainingTalk8, [this] { Finish(); });
    }
}

void TrainingManager::Talk(MTEXT_NUM text, Action next) {
    // RunStep has no case for kWaiting, so updates do nothing until `next` sets another step. Only
    // memory changes, so a restart resumes from the last saved step.
    step = kWaiting;
    Overlays().HideFocus();
    Hud().ShowTalk(ExClass::Text(text), WhileAlive(std::move(next)));
}

void TrainingManager::TalkThenVisit(MTEXT_NUM text, Visit visit) {
    Talk(text, [this, visit] {
        Hud().CloseTalk();
        InvenThenDetailBtm(visit);
    });
}

void TrainingManager::RewardFirstKill() {
    // The save moves on before the reward is paid, so a restart during the talk does not pay it
    // again. `step` follows only when the talk ends.
    WriteSavedStep(kOpenStatus);
    PlayingData::AddEXP(kFirstKillExp, /*fromParty=*/false);
    Talk(MTEXT_NUM::UI_NPC_trainingTalk3, [this] {
        SaveStep(kOpenStatus);
        Hud().CloseTalk();
    });
}

void TrainingManager::OpenStatus() {
    step = kWaiting;
    FocusHome([this] {
        StartRoutine(FocusToMenuButton("char_group", "char_preview", "frame_img", [this] {
            Overlays().LockFocus();
            SaveStep(kSpendPoints);
        }));
    });
}

void TrainingManager::SpendPoints() {
    ExClass::Off(Hud().homeBtn);
    const Ref<Object> rows = ExClass::Parts(Details().LastObject())->Get("main_viewport_content");
    // If the row is not found, `step` stays kSpendPoints and the search runs again on the next
    // update.
    for (const Ref<Object>& row : rows->Descendants()) {
        if (ExClass::nameWithOutClone(row) != "detailContent3_STR_INT") continue;
        Focus(ExClass::Parts(row)->Get<CommonButton>("l_plus50"), [this] { FocusDetailClose({}); });
        // Moves on without waiting for the tap. That works because kPet does nothing while the
        // detail window is showing, and the tap leads to the focus on its close button.
        return SaveStep(kPet);
    }
}

void TrainingManager::AssignHotKey() {
    step = kWaiting;
    // The save already points past the hot key, so a restart from here resumes at kHotKeyDone.
    WriteSavedStep(kHotKeyDone);
    Overlays().LockFocus();
    const auto goOn = [this] {
        Overlays().HideFocus();
        step = kHotKeyDone;
        Details().ForceCloseDetail(INVENTORY_TYPE::SKILL);
    };
    StartRoutine(FocusToShortCut(goOn, [] { WriteSavedStep(kHotKeyDone); }));
}

// Leads the player from the home button to a menu button, a list entry and then a button at the
// bottom of the detail. The callbacks are built last step first, each holding the next. They
// capture `visit` and one another by value, because they run after this method has returned.
void TrainingManager::InvenThenDetailBtm(Visit visit) {
    const auto goOn = [this, visit] {
        Overlays().HideFocus();
        step = visit.savestep;
    };
    const auto inDetail = [this, visit, goOn] {
        // Kept apart from goOn, so that the save can be advanced at another moment than `step`.
        const auto save = [visit] { WriteSavedStep(visit.savestep); };
        StartRoutine(FocusTodetailBtmBtn(visit.btmindex, goOn, save, visit.noAlertMode));
    };
    const auto inList = [this, visit, inDetail] {
        StartRoutine(FocusInventoryMainContent(visit.contentindex, inDetail));
    };
    FocusHome([this, visit, inList] { StartRoutine(FocusToMenuButton(visit.homeKey, "", "", inList)); });
}

void TrainingManager::Hatch() {
    // The use is only queued, and the farewell must not come before its reveal.
    hatching_ = true;
    // Clears the flag whatever result it is given, since a flag left set would block the farewell.
    // The reference is tested because the manager may be gone by then.
    const auto done = [self = Ref<TrainingManager>(this)](bool) {
        if (self) self->hatching_ = false;
    };
    // The flag must be set before this call: if `done` ran at once, setting it afterwards would
    // leave it on.
    UseItemManager::Instance()->UseItem(kPresentRow, done, 1, {}, /*istraining=*/true);
    SaveStep(kFarewell);
}

void TrainingManager::Finish() {
    if (step == kDone) return;  // The talk box takes taps until the shutter is down.
    // Has to come first, as it sets `step` to kDone, which is what turns later taps away.
    SaveAsDone();
    ObjectPool::Instance()->ResetPool();
    Overlays().DeleterFocusMenu();
    InputCharacter::DeleteInstance();
    WebApiManager::Instance()->LoginAsync();
    WarpToFirstField();
}

void TrainingManager::SaveAsDone() {
    // The map fields are set before SaveStep, whose write then stores them together with the
    // finished step.
    Saved().saveMap = kFirstField;
    Saved().SetLastMap(kFirstField);
    SaveStep(kDone);
}

}  // namespace gf
