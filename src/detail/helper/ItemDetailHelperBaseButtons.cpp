// Which bottom buttons a record gets, and what they ask before they act.
#include <algorithm>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/player/DbHelperPlayer.h"
#include "detail/ItemDetailManager.h"
#include "detail/helper/ItemDetailHelperBase.h"
#include "engine/base/Format.h"
#include "inventory/InventoryDataUI.h"
#include "presentation/sound/Sound.h"
#include "ui/InputMenu.h"
#include "ui/hud/hotkey/ShortcutMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;
using enum MTEXT_NUM;

// The least clover count for evolving: 9 is refused and 10 is accepted.
constexpr int kCloversToEvolve = 10;

/// The owned row of a card or a piece of equipment.
const UpgradableRow* GearRowOf(const InventoryDataUI& record) {
    // The pointer is borrowed from the record and must not outlive it. It is null for plain items
    // and characters, and for gear without an owned row, so callers test it.
    if (record.cardData) return record.cardData->tPlayerData.get();
    return record.eqData ? record.eqData->tPlayerData.get() : nullptr;
}

// Null for every record without character data. The equip button relies on this to tell characters
// from gear.
const TPlayerCharacter* CharacterOf(const InventoryDataUI& record) {
    return record.playerData ? record.playerData->tPlayerCharacter.get() : nullptr;
}

/// The master row of a card, a piece of equipment or a character.
const EvoAbleModelBase* FormOf(const InventoryDataUI& record) {
    // Borrowed from the record as well. Null means a plain item, which can neither evolve nor be
    // equipped.
    if (record.cardData) return record.cardData->cardData.get();
    if (record.eqData) return record.eqData->equipment.get();
    return record.playerData ? record.playerData->baseMonsterData.get() : nullptr;
}

/// An offer is not the player's yet, and a skill is only one side of its card.
bool IsPossession(const InventoryDataUI& record) {
    // Library records pass this test too, so by itself it does not prove that the player owns the
    // thing.
    return record.inventoryType != SHOP && record.inventoryType != SKILL;
}

bool IsLibrary(INVENTORY_TYPE type) { return type == LIBEQ || type == LIBCARD || type == LIBCHAR; }

bool IsUsable(const InventoryDataUI& record) {
    // Materials are only consumed by other actions, so they get neither a use button nor a quick
    // slot.
    return record.itemData && record.itemData->item->itemType() != ITEM_TYPE::MATERIAL;
}

bool HasNextForm(const InventoryDataUI& record) {
    // Cards and equipment name their next form through GetRebornTo, characters through GetEvoTo. A
    // plain item has none of the three and gives false.
    if (record.cardData) return record.cardData->cardData->GetRebornTo() != nullptr;
    if (record.eqData) return record.eqData->equipment->GetRebornTo() != nullptr;
    return record.playerData && record.playerData->baseMonsterData->GetEvoTo();
}

bool HasEarlierForm(const InventoryDataUI& record) {
    // A form knows only what it turns into, so the way back needs a search through the whole
    // master table. If form 3 turns into form 7, a record with master id 7 has an earlier form.
    const auto anyLeadsHere = [id = record.masterId](const auto& forms) {
        return std::ranges::any_of(forms, [id](const auto& form) { return form->IsMyRebornTarget(id); });
    };
    const DbHelperMaster& master = *DbHelperMaster::Instance();
    if (record.cardData) return anyLeadsHere(master.GetMCard());
    // Whatever is neither card nor equipment is searched for among the monsters, so callers first
    // make sure that the record has a form.
    return record.eqData ? anyLeadsHere(master.GetMEquipment()) : anyLeadsHere(master.GetMMonster());
}

}  // namespace

void ItemDetailHelperBase::ClearBottomBtn(Ref<Object> detailObj) {
    for (const char* key : {"buttom_btn_l", "buttom_btn_r", "buttom_btn_g"}) {
        ExClass::Clear(ExClass::Parts(detailObj)->Get(key));
    }
}

void ItemDetailHelperBase::AddButton(Ref<Object> group, MTEXT_NUM label, Action action, const char* color) {
    CommonMenuHelper::InitCommonBtn(group, ExClass::Text(label), std::move(action),
                                    color ? std::optional(ExClass::ToColor(color)) : std::nullopt);
}

void ItemDetailHelperBase::InitBottomBtn() {
    SetLabel("infotext", infoText());
    Part("infotext")->SetActive(!infoText().empty());
    // The same window can be filled again after a change, and without this the new buttons would
    // be added to the old ones.
    ClearBottomBtn(_detailObj);
    const Ref<Object> right = Part("buttom_btn_r");
    // While browsing, only the two buttons that step between forms are made. The return keeps away
    // every button that would change what the player owns.
    if (_invData->isViewMode()) {
        InitViewPrevBtn(right);
        InitViewNextBtn(right);
        return;
    }
    // Each of these calls decides for itself whether its button applies, and adds nothing
    // otherwise. Their order is the order in which the buttons are added.
    InitTrashBtn(Part("buttom_btn_l"));
    InitShortCut(right);
    InitUpgradeBtn(right);
    InitRebirthBtn(right);
    InitEvoluteBtn(right);
    InitRankUpBtn(right);
    InitPetEquipBtn(right);
    InitEquipBtn(right);
    InitUseBtn(right);
    InitBuyBtn(right);
}

void ItemDetailHelperBase::InitTrashBtn(Ref<Object> group) {
    const InventoryDataUI& record = *_invData;
    // Worn gear and characters in use cannot be sold. This judges the record as it was when the
    // window was filled, so the sale of gear checks the stored row once more.
    if (!IsPossession(record) || !(FormOf(record) || record.itemData) || record.IsEquip()) return;
    AddButton(group, UI_COMMON_Sell, Keeping([this] { ConfirmSale(); }), ColorDefine::DELETE_BTN);
}

void ItemDetailHelperBase::ConfirmSale() {
    // The alert outlasts this call, so the action needs its own hold on the helper. It is passed
    // through the icon's callback into the alert.
    const Action sell = Keeping([this] {
        Sound::Instance()->PlaySe(SE_ITEM::pick_coin_1);
        Start(DoTrash(_invData));
    });
    const std::string question =
        Format(ExClass::Text(UI_ALERT_MSG_ConfirmSell), _invData->GetName(), _invData->SellPrice());
    Start(_invData->GetIcon([question, sell](SpritePtr icon) {
        GlobalMenuManager::Instance()->ShowAlert(question, "", std::move(icon), sell, [] {});
    }));
}

void ItemDetailHelperBase::InitShortCut(Ref<Object> group) {
    const InventoryDataUI& record = *_invData;
    // A card gets no quick slot in the card list, but the same card shown as a skill can have one
    // while it is worn. Equipment gets one whether worn or not.
    if (record.inventoryType == SHOP || record.inventoryType == CARD) return;
    if (!record.eqData && !IsUsable(record) && !(record.cardData && record.cardData->GetIsEquip())) return;
    // The record and the window are captured themselves and `this` is not used, so Keeping is not
    // needed here.
    AddButton(group, UI_COMMON_QSlot, [record = _invData, window = _detailObj] {
        const Ref<Object> popup = InputMenu::Instance()->GetMenuObject(InputMenu::MENU::hotkeyMenu)->Clone();
        const Ref<ShortcutMenuManager> hotKeys = popup->Get<ShortcutMenuManager>();
        hotKeys->inventoryData = record;
        // The popup is shorter, and this window's corner buttons would stand just above its own close button.
        std::vector<Ref<Object>> hidden;
        for (const char* key : {"close_btn", "chat_btn"}) {
            const Ref<Object> button = ExClass::Parts(window)->Get(key);
            // Only buttons that are showing now are hidden and remembered. Otherwise closing the
            // popup would switch on a button that had been off before.
            if (!button->IsActiveSelf()) continue;
            button->SetActive(false);
            hidden.push_back(button);
        }
        hotKeys->onClosed = [hidden] {
            for (const Ref<Object>& button : hidden) {
                // The window may have gone while the popup was open, so each button is tested
                // before it is shown again.
                if (button) button->SetActive(true);
            }
        };
    });
}

void ItemDetailHelperBase::InitUpgradeBtn(Ref<Object> group) {
    const UpgradableRow* row = GearRowOf(*_invData);
    // From this level on a rank-up is due instead. DoUpgrade repeats the test on the stored row,
    // since the level may have risen after this button was made.
    if (_invData->inventoryType == SHOP || !row || row->level >= UpgradableRow::kRankUpLevel) return;
    AddButton(group, UI_COMMON_LvUp, Keeping([this] { Start(DoUpgrade(_invData)); }));
}

void ItemDetailHelperBase::InitRebirthBtn(Ref<Object> group) {
    // The type is tested first because CharacterOf is null for other records. A CHARACTER record
    // has to carry its owned row.
    if (_invData->inventoryType != CHARACTER || CharacterOf(*_invData)->level < Define::MAX_CHAR_LEVEL) return;
    AddButton(group, UI_COMMON_Rebirth, Keeping([this] { Start(DoRebirthChar(_invData)); }));
}

void ItemDetailHelperBase::InitEvoluteBtn(Ref<Object> group) {
    // The button appears as soon as a next form exists, even if the record cannot evolve yet.
    // ConfirmEvolution then tells the player what is still in the way.
    if (!IsPossession(*_invData) || !HasNextForm(*_invData)) return;
    AddButton(group, UI_COMMON_Evolute, Keeping([this] { ConfirmEvolution(); }));
}

void ItemDetailHelperBase::ConfirmEvolution() {
    GlobalMenuManager& overlays = *GlobalMenuManager::Instance();
    // The clovers are judged before the equipped state, so worn gear with 4 clovers is told about
    // the clovers first.
    if (_invData->reborn() < kCloversToEvolve) {
        overlays.ShowAlert(ExClass::Text(UI_ALERT_MSG_EvoluteErrorLvRequire));
    } else if (_invData->IsEquip()) {
        overlays.ShowAlert(ExClass::Text(UI_ALERT_MSG_EvoluteErrorWhileEquip));
    } else {
        Sound::Instance()->PlaySe(SE_UI::ui_evo);
        // The state may change while the question is open, so for gear DoEvolute reads the stored
        // row again before it replaces anything.
        overlays.ShowAlert(ExClass::Text(UI_ALERT_MSG_Toevolutencolorredcurrentlevelwillberesetcolor), "", nullptr,
                           Keeping([this] { Start(DoEvolute(_invData, _detailObj)); }), [] {});
    }
}

void ItemDetailHelperBase::InitRankUpBtn(Ref<Object> group) {
    const UpgradableRow* row = GearRowOf(*_invData);
    if (!IsPossession(*_invData) || !row || !row->IsRankUpAble()) return;
    // The two pointers have different types, so they are turned into the common interface one
    // after the other. A row was found above, so one of them is set.
    std::shared_ptr<IUpgradeData> base = _invData->cardData;
    if (!base) base = _invData->eqData;
    // The function owns `base` and uses nothing else of the helper, so it works without Keeping.
    AddButton(group, UI_COMMON_RankUp, [base] { ItemDetailManager::Instance()->ShowRankupWin(base); });
}

ItemDetailHelperBase::Action ItemDetailHelperBase::UnderLock(Routine (ItemDetailHelperBase::*operation)(Record,
                                                                                                        Ref<Object>)) {
    // A call through a pointer to a virtual method still reaches the subclass's override, so the
    // base's DoEquip and DoPetEquip can be named by the callers.
    const Action start = Keeping([this, operation] { Start((this->*operation)(_invData, _detailObj)); });
    // `start` already holds the helper, so this outer function needs no hold of its own.
    return [start] { GlobalMenuManager::Instance()->ShowLockMsg(start); };
}

void ItemDetailHelperBase::InitPetEquipBtn(Ref<Object> group) {
    // The main character cannot be its own pet, so it gets no button here. A current pet gets a
    // red one to take it off, and any other character a green one.
    if (_invData->inventoryType != CHARACTER || CharacterOf(*_invData)->isCharEquip()) return;
    const bool isPet = CharacterOf(*_invData)->isPetEquip();
    AddButton(group, isPet ? UI_COMMON_Unequip : UI_COMMON_Pet, UnderLock(&ItemDetailHelperBase::DoPetEquip),
              isPet ? ColorDefine::DELETE_BTN : ColorDefine::GREEN);
}

void ItemDetailHelperBase::InitEquipBtn(Ref<Object> group) {
    const TPlayerCharacter* character = CharacterOf(*_invData);
    // Shop offers, skills and plain items have nothing to equip. The main character gets no button
    // either, as it is replaced by choosing another one and not taken off.
    if (!IsPossession(*_invData) || !FormOf(*_invData) || (character && character->isCharEquip())) return;
    const bool isOn = !character && _invData->IsEquip();  // A pet can still be made the main character.
    AddButton(group, isOn ? UI_COMMON_Unequip : UI_COMMON_Equip, UnderLock(&ItemDetailHelperBase::DoEquip),
              isOn ? ColorDefine::DELETE_BTN : ColorDefine::GREEN);
}

void ItemDetailHelperBase::InitUseBtn(Ref<Object> group) {
    // The list is tested as well as the item, so a usable item offered in the shop gets the buy
    // button and not this one.
    if (_invData->inventoryType != ITEM || !IsUsable(*_invData)) return;
    AddButton(group, UI_COMMON_Use, Keeping([this] { Start(DoUseItem(_invData)); }));
}

void ItemDetailHelperBase::InitBuyBtn(Ref<Object> group) {
    // An offer needs item or equipment data. One with only card or character data gets no button.
    if (_invData->inventoryType != SHOP || !(_invData->itemData || _invData->eqData)) return;
    AddButton(group, UI_COMMON_Buy, Keeping([this] { Start(DoBuyItem(_invData, _detailObj)); }));
}

void ItemDetailHelperBase::InitViewPrevBtn(Ref<Object> group) {
    if (!FormOf(*_invData) || (IsLibrary(_invData->inventoryType) && !HasEarlierForm(*_invData))) return;
    AddButton(group, UI_COMMON_EvoPrev, Keeping([this] {
                  // The id is copied into the predicate, which runs later, while the library's
                  // records are searched.
                  const int id = _invData->masterId;
                  Start(TurnTo([id](const InventoryDataUI& other) { return FormOf(other)->IsMyRebornTarget(id); }));
              }));
}

void ItemDetailHelperBase::InitViewNextBtn(Ref<Object> group) {
    const EvoAbleModelBase* form = FormOf(*_invData);
    // An id of 0 means that the form turns into nothing, so the last form in a library chain gets
    // no button.
    if (!form || (IsLibrary(_invData->inventoryType) && form->GetEvoToId() == 0)) return;
    // `form` is a bare pointer into the record. Keeping holds the helper and the helper holds
    // _invData, so the pointer stays valid until the press.
    AddButton(group, UI_COMMON_EvoNext, Keeping([this, form] {
                  const int target = form->GetEvoToId();
                  Start(TurnTo([target](const InventoryDataUI& other) { return other.masterId == target; }));
              }));
}

Routine ItemDetailHelperBase::TurnTo(std::function<bool(const InventoryDataUI&)> matches) {
    if (!IsLibrary(_invData->inventoryType)) co_return;
    // The search stays in the library that the window shows: equipment is sought among equipment,
    // and the result is shown in this same window instead of a second one.
    const Record found = co_await FindRecord(_invData->inventoryType, std::move(matches));
    ItemDetailManager::Instance()->ReloadDetail(found, _detailObj);
}

}  // namespace gf
