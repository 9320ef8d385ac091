// The button that points the player to something useful, at most once a map.
#include <algorithm>

#include "core/ExClass.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/save/TrainingStep.h"
#include "engine/base/Format.h"
#include "features/item/UseItemManager.h"
#include "online/InternetStatus.h"
#include "rules/boost/AdsManager.h"
#include "rules/boost/Products.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

// The baseMonsterId that FindNeglected looks for among the equipped characters.
constexpr int kFirstSpecies = 1;
// Chances, in percent.
constexpr int kOften = 80, kSometimes = 25, kSeldom = 10;

/// What the player has left undone.
enum class Neglected { Nothing, Character, Equipment, Cards, Skills };

// Reports only the first topic that applies, in the order character, equipment, cards, skills. A
// player who has neglected both equipment and skills is told about the equipment until that is
// settled.
Neglected FindNeglected() {
    const auto owned = DbHelperPlayer::Instance();
    const auto characters = owned->GetAllPlayerData();
    const auto leadsAsFirstSpecies = [](const auto& character) {
        return character->tPlayerCharacter->isCharEquip() &&
               character->tPlayerCharacter->baseMonsterId == kFirstSpecies;
    };
    // Applies only with three or more characters, when there is a real alternative to the equipped
    // first species.
    if (characters.size() > 2 && std::ranges::any_of(characters, leadsAsFirstSpecies)) return Neglected::Character;

    const auto equipment = owned->GetAllEquipment();
    if (!equipment.empty() && std::ranges::none_of(equipment, &EquipmentData::GetIsEquip)) return Neglected::Equipment;

    const auto cards = owned->GetAllCard();
    // With five cards and one equipped this applies. With a single card it never does, since a
    // second could not be equipped.
    if (cards.size() > 1 && std::ranges::count_if(cards, &SkillData::GetIsEquip) < 2) return Neglected::Cards;

    const auto& hotKeys = PlayingDataSaveManager::Instance()->pUiData.shortchutData;
    const bool anySkillKey = std::ranges::count(hotKeys, SHORTCUT_TYPE::SKILL, &TPlayerShortcutLocal::type) > 0;
    // An empty skill bar counts only if the player owns at least one active skill to put there.
    return !anySkillKey && std::ranges::any_of(cards, &SkillData::IsActiveSkill) ? Neglected::Skills
                                                                                 : Neglected::Nothing;
}

// Filters a local list down to eggs and boxes and picks one at random. Null means there are none,
// and ExtraPush relies on that to decide what else it may suggest.
std::shared_ptr<ItemData> PickEggOrBox() {
    auto items = DbHelperPlayer::Instance()->GetAllItem();
    std::erase_if(items, [](const auto& stack) {
        return stack->item->itemType() != ITEM_TYPE::EGG && stack->item->itemType() != ITEM_TYPE::BOX;
    });
    return items.empty() ? nullptr : ExClass::Random(items);
}

bool IsLive() { return InternetStatus::Instance()->IsOnline() && InternetStatus::Instance()->IsUseInternetTime(); }

void OpenTabOf(Neglected topic) {
    switch (topic) {
        case Neglected::Character: return UIManager::Open(&UIManager::OpenCharMenu);
        case Neglected::Equipment: return UIManager::Open(&UIManager::OpenEquipMenu);
        case Neglected::Cards: return UIManager::Open(&UIManager::OpenCardMenu);
        case Neglected::Skills: return UIManager::Open(&UIManager::OpenSkillMenu, true, false);
        // Nothing has no tab of its own; the caller opens the boss menu for it instead.
        case Neglected::Nothing: return;
    }
}

}  // namespace

// Tries an egg or box first, then the tips, then the boosts, and stops at the first suggestion
// made. Since every step also depends on a roll, a call may well end without any suggestion.
void SubMenuManager::ExtraPush() {
    if (PlayingDataSaveManager::Instance()->pData.trainingStep != kTutorialDone) return;

    const auto unopened = PickEggOrBox();
    if (unopened && ExClass::CheckPercent(kOften)) {
        // The action keeps the item's id and looks the item up only when used, as the player may
        // accept much later.
        Suggest(Format(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_PushGacha), unopened->item->name()),
                unopened->item->GetSprite(), [this, id = unopened->tPlayerData->id](const Action& hide) {
                    StartRoutine(OpenInvenWithGacha(id));
                    hide();
                });
        return;
    }

    // The order is the priority, because the first tip that passes ends the search. If equipment
    // is neglected, the game is live and there is no egg or box, the boss tip comes up in 10% of
    // calls, and the equipment tip in 80% of the remaining 90%, which is 72%.
    const struct {
        /// With Nothing it is about the daily boss, and always applies.
        Neglected topic;
        MTEXT_NUM text;
        int chance;
    } tips[] = {
        {Neglected::Character, MTEXT_NUM::UI_ALERT_MSG_PushChar, kOften},
        {Neglected::Nothing, MTEXT_NUM::UI_ALERT_MSG_PushBoss, kSeldom},
        {Neglected::Equipment, MTEXT_NUM::UI_ALERT_MSG_PushEquip, kOften},
        {Neglected::Cards, MTEXT_NUM::UI_ALERT_MSG_PushCard, kOften},
        {Neglected::Skills, MTEXT_NUM::UI_ALERT_MSG_PushSkill, kSeldom},
    };
    // An egg or box that lost its roll still suppresses the topics, so only the boss tip can apply
    // then: 10% of the remaining 20%, or 2% of calls.
    const Neglected neglected = unopened ? Neglected::Nothing : FindNeglected();
    for (const auto& tip : tips) {
        const bool applies = tip.topic == Neglected::Nothing || tip.topic == neglected;
        if (!applies || !ExClass::CheckPercent(tip.chance) || !IsLive()) continue;
        // The topic is copied into the action, because the table is gone by the time the player
        // taps.
        Suggest(ExClass::Text(tip.text), nullptr, [this, topic = tip.topic](const Action& hide) {
            UIManager::Instance()->CloseAllMenu();
            topic == Neglected::Nothing ? ShowBoss() : OpenTabOf(topic);
            hide();
        });
        return;
    }

    ProductBase* const boosts[] = {NonProductExpPlus::Instance(), NonProductAtkPlus::Instance(),
                                   NonProductAtkSpdPlus::Instance(), NonProductDropPlus::Instance(),
                                   NonProductGoldPlus::Instance()};
    // Each boost has its own 25% roll, so earlier ones are favoured: the first is offered in 25%
    // of calls that get here, the second in 75% of 25%, about 19%. A boost already in effect is
    // passed over, as is any while no advert is ready.
    for (ProductBase* boost : boosts) {
        if (!ExClass::CheckPercent(kSometimes) || !IsLive()) continue;
        if (boost->HasEffect() || !AdsManager::Instance()->IsAdsReady()) continue;
        Suggest(Format(ExClass::Text(MTEXT_NUM::UI_MENU_SHOP_AlertAdsConfirm), boost->title, ""), nullptr,
                [boost](const Action& hide) {
                    // The button is hidden in the same callback that activates the boost, so it
                    // stays on the screen until the advert has led to that. The other suggestions
                    // hide it as soon as they are accepted.
                    AdsManager::Instance()->ShowAds([boost, hide] {
                        boost->ActivateAfterAds();
                        hide();
                    });
                });
        return;
    }
}

// Shows the button and gives it a dialog to open. Accepting runs the action, which must call hide
// itself; refusing hides the button directly. If the dialog is dismissed without either, the
// button stays and can be tapped again. A later call replaces the earlier suggestion.
void SubMenuManager::Suggest(std::string text, SpritePtr picture, std::function<void(Action hide)> accept) {
    const Action hide = [button = extraPush] { ExClass::Off(button); };
    const Action yes = WhileAlive([accept, hide] { accept(hide); });
    ExClass::On(extraPush);
    // Everything is captured by value, since the locals end with this call while the button keeps
    // the action.
    extraPush->pointerUpAction = [=] { GlobalMenuManager::Instance()->ShowAlert(text, "", picture, yes, hide); };
}

Routine SubMenuManager::OpenInvenWithGacha(int tplayeritemId) {
    UIManager::Instance()->CloseAllMenu();
    // The item menu must have finished opening before the item is used.
    co_await UIManager::Instance()->OpenItemMenu();
    UseItemManager::Instance()->UseItem(tplayeritemId);
}

}  // namespace gf
