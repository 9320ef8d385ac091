// What the bottom buttons do.
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/master/DbHelperMaster.h"
#include "data/player/CharacterStat.h"
#include "data/player/DbHelperPlayer.h"
#include "detail/ItemDetailManager.h"
#include "detail/character/ItemDetailCharacterHelper.h"
#include "engine/base/Format.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "inventory/InventoryDataUI.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "presentation/sound/Sound.h"
#include "rules/PlayingData.h"
#include "ui/overlay/GlobalMenuManager.h"
#include "ui/overlay/QuickPopup.h"

namespace gf {
namespace {

using enum MTEXT_NUM;

// The game's own toasts, beside the shared "equipped" and "removed".
constexpr auto kLeads = static_cast<MTEXT_NUM>(1801);
constexpr auto kPetJoined = static_cast<MTEXT_NUM>(1802);
constexpr auto kPetLeft = static_cast<MTEXT_NUM>(1803);

DbHelperPlayer& Owned() { return *DbHelperPlayer::Instance(); }

std::string Announcement(const InventoryDataUI& record, const std::string& what) {
    return Format("「{0}」{1}", record.playerData->baseMonsterData->name(), what);
}

/// Replaces the character by its next form, which inherits its stats. None, with nothing changed, when it cannot.
std::shared_ptr<PlayerData> Evolve(const PlayerData& old) {
    const auto target = old.baseMonsterData->GetEvoTo();
    // The next form is handed out through an egg, so there must be an egg item for its id. These
    // checks come before the transaction, when nothing has been written yet.
    const auto egg = target ? FirstOf(DbHelperMaster::Instance()->GetMItem({.charId = target->id})) : nullptr;
    if (!egg || egg->itemType() != ITEM_TYPE::EGG) return nullptr;

    // The early returns below leave it uncommitted, so the deletion and the new character are
    // dropped together.
    Transaction transaction;
    if (!Owned().DeleteCharacter(old.tPlayerCharacter->id)) return nullptr;
    // With forceOpenEgg the egg is opened at once, and the id that comes back is used as that of
    // the new character, not of an item.
    const auto heir = Owned().GetPlayerData(Owned().GetItem(egg->itemId, 1, /*showMsg=*/false, /*forceOpenEgg=*/true));
    if (!heir || heir->baseMonsterData->id != target->id) return nullptr;
    for (const STATUS_POINT stat : EnumValues<STATUS_POINT>()) {
        int_& value = StatOf(*heir->tPlayerCharacter, stat);
        // Added in 64 bits and then narrowed, so a large sum cannot wrap round before the cap: 30
        // and 45 give 75 if MAX_HPSP allows it, and a larger sum stops at MAX_HPSP. The loop adds
        // stats only; level and unspent points are not carried over here.
        value = std::min(Define::MAX_HPSP, Saturate(int64_t{value} + StatOf(*old.tPlayerCharacter, stat)));
    }
    heir->tPlayerCharacter->SaveToPlayerDB();
    Owned().ClearAllPlayerData();
    return transaction.Commit() ? heir : nullptr;
}

bool Rebirth(int characterId, const ItemData& price) {
    Transaction transaction;
    // Each step runs only if the one before it succeeded, with the commit last, so no item is
    // spent without a rebirth and no rebirth is kept without the item.
    return Owned().RebirthCharacter(characterId) && Owned().UseItem(price.tPlayerData->id, 1) && transaction.Commit();
}

}  // namespace

Routine ItemDetailCharacterHelper::DoEquip(Record record, Ref<Object>) {
    if (Current() && Owned().EquipCharacter(record->inventoryId)) {
        ShieldWindow();  // The lock screen stays away when it has just been up.
        co_await RemoveCharObject();
        CloseWindow();
        // The text is built now and held by value, because the icon may arrive after this routine
        // has moved on.
        ExClass::RunRoutine(record->GetIcon([text = Announcement(*record, ExClass::Text(kLeads))](SpritePtr icon) {
            QuickPopup::Show(text, std::move(icon));
        }));
        // The new player may not be ready yet when RemoveCharObject returns, and what follows is
        // meant for that player.
        co_await WaitUntil([] { return static_cast<bool>(GameMainController::ReadyPlayer()); });
        ReloadAllData(false);
        if (const auto own = OtherPlayerDataController::Own()) own->ResetBaseData();
    }
    // Reached after a failed equip too; otherwise the lock message would stay up.
    GlobalMenuManager::Instance()->HideLockMsg();
}

Routine ItemDetailCharacterHelper::RemoveCharObject() {
    const Ref<Player> old = GameMainController::Instance()->CurrentPlayer;
    co_await NextFrame();
    if (!old) co_return;
    // Read before Destroy, so that the position of the old player is still there to hand to the
    // new one.
    PlayerGenerateManager::Instance()->overridePosi = old->object().position();
    old->object().Destroy();
    co_await EndOfFrame();
    ReloadAllData(false);
    co_await EndOfFrame();
    co_await PlayerGenerateManager::Instance()->DoCreatePlayer();
    co_await EndOfFrame();
}

Routine ItemDetailCharacterHelper::DoPetEquip(Record record, Ref<Object>) {
    ShieldWindow();
    // The result picks the message: true is announced as the pet joining, false as the pet
    // leaving.
    const bool joined = Current() && Owned().EquipPet(record->inventoryId);
    ReloadAllData(false);
    co_await PlayerGenerateManager::Instance()->CreateSubPlayer();
    CloseWindow();
    co_await record->GetIcon([](SpritePtr) {});
    QuickPopup::Show(Announcement(*record, ExClass::Text(joined ? kPetJoined : kPetLeft)));
    ReloadAllData(false);
    GlobalMenuManager::Instance()->HideLockMsg();
}

Routine ItemDetailCharacterHelper::DoEvolute(Record, Ref<Object>) {
    const auto old = Current();
    const auto heir = old ? Evolve(*old) : nullptr;
    if (!heir) co_return;
    // The next form may be a member of the party already.
    if (GameMainController::ReadyPlayer()) PlayingData::Instance()->UpdatePlayingMainStatus();
    co_await NextFrame();
    ReloadAllData(false);
    // The old character has been deleted, so yes opens the window of the new one by its id, and no
    // closes the window.
    GlobalMenuManager::Instance()->ShowAlert(
        Format(ExClass::Text(UI_ALERT_MSG_EvoSuccessWithQuestion), heir->baseMonsterData->name()), "", nullptr,
        Keeping([this, newId = heir->tPlayerCharacter->id] { Start(ReloadWindowById(newId)); }),
        Keeping([this] { CloseWindow(); }));
}

Routine ItemDetailCharacterHelper::DoRebirthChar(Record record) {
    const auto stored = Current();
    const auto need = Shown().baseMonsterData->GetRebirthItem();
    // The level is checked on the stored row, because the shown one may be behind.
    if (!need || !stored || stored->tPlayerCharacter->level < Define::MAX_CHAR_LEVEL) co_return;
    const auto stack = Owned().LeftItem(need->itemId);
    // Without the item the shop for it is offered and the routine ends, before anything is
    // written.
    if (!stack || stack->tPlayerData->count <= 0) co_return CommonMenuHelper::OfferItemShop(*need);
    if (!Rebirth(record->inventoryId, *stack)) co_return;

    Sound::Instance()->PlaySe(SE_UI::ui_evo);
    MarkItemsChanged();
    if (GameMainController::ReadyPlayer()) PlayingData::Instance()->UpdatePlayingAfterReborn();
    co_await GlobalMenuManager::Instance()->ShowAlertIE(
        Format(ExClass::Text(UI_ALERT_MSG_RebirthMsg), record->GetName()));
    ReloadAllData(false);
    co_await ReloadWindow(record);
    co_await NextFrame();
}

Routine ItemDetailCharacterHelper::DoTrash(Record record) {
    // A failed sale leaves the window open. Current() stops the deletion when the id now belongs
    // to a different kind of character.
    if (!Sell(record->SellPrice(), [&] { return Current() && Owned().DeleteCharacter(record->inventoryId); }))
        co_return;
    ReloadAllData(false);
    ItemDetailManager::Instance()->ForceCloseDetail(INVENTORY_TYPE::CHARACTER);
    co_await NextFrame();
}

}  // namespace gf
