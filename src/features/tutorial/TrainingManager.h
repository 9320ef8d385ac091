#pragma once

#include <functional>
#include <string>

#include "core/GlobalEnum.h"
#include "data/save/TrainingStep.h"
#include "engine/object/Object.h"

namespace gf {

class CommonButton;
class InventoryManagerBase;

/// Leads a new player through the tutorial map and the menus, and then warps them to the first field.
/// The saved step is where a restart goes on; `step` is what the next frame does, and may lag behind it.
class TrainingManager : public Component {
protected:
    void OnStart() override { StartRoutine(Start()); }
    void OnUpdate() override;

private:
    using Action = std::function<void()>;

    /// In the order of play. Saves hold these numbers.
    enum Step : int {
        kNotOffered = kTutorialNotOffered,
        kWelcome = -1,
        kWalk = 0,
        kFirstKill = 1,
        kOpenStatus = 2,
        kSpendPoints = 3,
        kPet = 4,
        kPetDone = 5,
        kCard = 6,
        kSkillTalk = 61,
        kOpenSkill = 62,
        kHotKey = 63,
        kHotKeyDone = 7,
        kEquip = 8,
        kPresent = 9,
        kHatch = 10,
        kCloseHatchling = 11,
        kFarewell = 12,
        kDone = kTutorialDone,
        /// For a tap, a talk or a routine. Never saved.
        kWaiting = 9999,
    };

    /// A guided way from the home button to one button of a detail window.
    struct Visit {
        std::string homeKey;
        int contentindex, btmindex;
        Step savestep;
        bool noAlertMode = false;
    };

    Routine Start();
    static int StepToResume(int saved);
    void SaveStep(int val);

    void OfferTutorial();
    void OfferToResume();
    void Skip(bool hasPresent);
    void RunStep();
    void Talk(MTEXT_NUM text, Action next);
    void TalkThenVisit(MTEXT_NUM text, Visit visit);
    void RewardFirstKill();
    void OpenStatus();
    void SpendPoints();
    void AssignHotKey();
    void Hatch();
    void Finish();
    void SaveAsDone();

    void InvenThenDetailBtm(Visit visit);
    void FocusHome(Action tapped);
    void FocusDetailClose(Action closing);
    void Focus(Ref<CommonButton> button, Action tapped);
    void AfterTap(Ref<CommonButton> button, Action tapped);
    Routine FocusToMenuButton(std::string firstkey, std::string secondkey, std::string thirdkey, Action callback);
    Routine FocusInventoryMainContent(int mainIndex, Action callback);
    Routine ieClose(Ref<InventoryManagerBase> gg, Action callback);
    Routine FocusTodetailBtmBtn(int index, Action callback, Action callbackBeforeAlert, bool noAlertMode);
    Routine FocusToAlertMenu(Action callback);
    Routine FocusToShortCut(Action callback, Action callbackBeforeAlert);

    int step = kWelcome;
    bool isCheckReTutorial = false;
    bool pauseme = false;
    Ref<CommonButton> FocusingButton;
    bool hatching_ = false;
};

}  // namespace gf
