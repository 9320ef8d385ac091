/*
 * Draws a character box in stages: the profile at once, the body when its sheets have loaded, then
 * either the gauges or the party's pet and friend slots. SubInvenToryData decides between the two,
 * as a box with a pet list shows no gauges. Begin sets IsReady last, and from then on the
 * per-frame update refreshes the gauges. Slots are filled one after another, each waiting for its
 * picture, and their actions are attached only after FillSlot or EmptySlot has reset the button.
 */
#include "detail/character/CharBoxManager.h"

#include <algorithm>

#include "core/Define.h"
#include "core/DefineUI.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "detail/ItemDetailManager.h"
#include "detail/character/GemOffer.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/InventoryManagerBase.h"
#include "inventory/drag/DropArea.h"
#include "inventory/icon/RecordPictures.h"
#include "presentation/actor/CharPreview.h"
#include "presentation/actor/CharacterRig.h"
#include "presentation/sprite/SpriteStore.h"
#include "rules/PlayingData.h"
#include "rules/bonus/PartySkillData.h"
#include "ui/button/CommonButton.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using Record = CharBoxManager::Record;

constexpr float kGaugeSeconds = 0.4f;
constexpr int kFriendSlots = 2, kTagIcons = 3;
constexpr int kPetSlotGems = 50, kLastPetSlotGems = 100;
constexpr const char *kFreeSlot = "iconframe", *kLockedSlot = "menu_plus";

/// In the order of their icons.
constexpr TAG kShownTags[] = {TAG::animal, TAG::devil, TAG::elf,   TAG::ghost, TAG::god,
                              TAG::human,  TAG::man,   TAG::woman, TAG::undead};

Ref<CommonButton> ButtonOf(Ref<ObjectPart> slot) { return slot->Get<CommonButton>("frame"); }

// Clears the action and the dragging too, so nothing of a former occupant stays on the button. A
// caller that wants an action sets it afterwards.
void EmptySlot(Ref<ObjectPart> slot, const char* frame) {
    slot->Get("head")->SetActive(false);
    slot->Get<Image>("frame")->sprite = SpriteStore::Instance()->GetUiSprite(frame);
    ButtonOf(slot)->ResetAction();
    ButtonOf(slot)->SetDragOnPointerDown(false);
}

// The picture is awaited before anything changes, so the slot keeps its old look until then. The
// button ends up without an action, so callers attach theirs after awaiting this.
Routine FillSlot(Ref<ObjectPart> slot, Record member) {
    const SpritePtr face = co_await LoadPicture(member);
    ShowIfAny(slot->Get<Image>("head"), face);
    slot->Get<Image>("frame")->sprite = member->GetFrameIcon();
    ButtonOf(slot)->ResetAction();
}

void LinkToDetail(CommonButton& button, Record record) {
    button.pointerUpAction = [record] { ItemDetailManager::Instance()->ShowDetail(record); };
}

// The price depends on how many slots are owned, not on which locked slot was pressed, so each
// locked slot makes the same offer. With maxPet one below kMostPets the price is 100 gems,
// otherwise 50.
void OfferPetSlot(int maxPet) {
    const GemOffer offer = {.gems = maxPet == DbHelperPlayer::kMostPets - 1 ? kLastPetSlotGems : kPetSlotGems,
                            .count = 1,
                            .goods = "Pet Slot"};
    offer.Ask([] { return DbHelperPlayer::Instance()->PlusPetSlot(); },
              [] { InventoryManagerBase::IsDataChange[INVENTORY_TYPE::CHARACTER] = true; });
}

void OfferFriendRemoval(Ref<ObjectPart> slot, const std::string& userId) {
    const auto remove = [slot, userId] {
        const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
        // Matched by user id rather than by slot number, because an earlier removal shifts the
        // positions in the list.
        std::erase_if(saves->pData.friendData, [&](const TFriedDataLocal& entry) { return entry.userId == userId; });
        saves->Save();
        if (const auto party = PlayerGenerateManager::Instance()) party->StartRoutine(party->CreateFriendPlayer());
        // The box may be gone by the time the player confirms; the removal itself doesn't depend
        // on it.
        if (slot) EmptySlot(slot, kFreeSlot);
    };
    GlobalMenuManager::Instance()->ShowAlert(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_Removefriend), "", nullptr, remove,
                                             [] {});
}

}  // namespace

bool CharBoxManager::showHpSp() const {
    return invenToryData->playerData->tPlayerCharacter->isCharEquip() && !ShowPet();
}

// Without a record nothing is drawn. IsReady stays false in that case and for a box without
// gauges, which keeps UpdateHpSp idle there. Otherwise it is set only once pdata is known and
// InitGuage has run.
Routine CharBoxManager::Begin() {
    if (!invenToryData) co_return;
    co_await InitUi();
    if (!showHpSp()) co_return;
    co_await WaitUntil([] { return static_cast<bool>(PlayingData::Instance()); });
    pdata = PlayingData::Instance();
    InitGuage();
    IsReady = true;
}

Routine CharBoxManager::InitUi() {
    // Held by its own pointer, so the species outlives the wait for the sheets even if the record
    // is replaced.
    const std::shared_ptr<MMonster> species = invenToryData->playerData->baseMonsterData;
    ShowProfile();
    Part("detail_text")->SetActive(true);
    for (const char* key : {"hp_group", "clover_group", "sp_group", "exp_group"}) Part(key)->SetActive(showHpSp());
    Part("pet_group")->SetActive(ShowPet());
    Part("r_detail_group")->SetActive(!ShowPet());

    const CharacterSheets sheets = co_await CharacterSheets::Load(species->id);
    CharPreview::ShowBody(*object().Get<ObjectPart>(), species->leg, sheets);
    if (!ShowPet()) co_return;

    co_await WaitUntil([] { return static_cast<bool>(GameMainController::ReadyPlayer()); });
    // Replaces the species' own party text, which ShowProfile wrote to the same label, with that
    // of the whole party. It is read from the player, hence the wait before it.
    Part<Label>("detail_text_text")->SetText(GameMainController::ReadyPlayer()->partySkillData->RawDescText());
    co_await ShowPets();
    co_await ShowFriends();
}

void CharBoxManager::ShowProfile() {
    const MMonster& species = *invenToryData->playerData->baseMonsterData;
    const TPlayerCharacter& row = *invenToryData->playerData->tPlayerCharacter;
    SpriteStore& sprites = *SpriteStore::Instance();

    Part<Label>("name_text")->SetText(species.name());
    Part<Label>("detail_text_text")->SetText(species.RawPartyBuffDescText());
    Part<Label>("clover_text")->SetText(ToText(row.reborn));
    Part<Label>("level_text")->SetText(Format("Lv {0}", row.level));
    Part<Label>("charskill_text")->SetText(species.GetPowerSkillText());
    ShowIfAny(Part<Image>("charskill_img"), sprites.GetCharSkillIconSprite(species.GetPowerSkill()));
    Part<Image>("element_img")->sprite = sprites.GetElementIconSprite(species.Element());
    Part<Image>("chartype_img")->sprite = sprites.GetUiSprite(ToLower(EnumName(species.Type())) + "_icon");
    // A species of rank 3 shows s1 to s3 and hides the stars above.
    for (int star = 1; star <= kTopRank; ++star) Part(Format("s{0}", star))->SetActive(species.rank >= star);

    SpriteList tags;
    for (const TAG tag : kShownTags) {
        if (species.IsTag(tag)) tags.push_back(sprites.GetInGameIcon("t_" + EnumName(tag)));
    }
    // Makes the list exactly three long, so the loop below can't run past its end. One matching
    // tag leaves two null sprites; of four, the last in the order of kShownTags is dropped.
    tags.resize(kTagIcons);
    for (int i = 0; i < kTagIcons; ++i) ShowIfAny(Part<Image>(Format("type{0}_img", i + 1)), tags[i]);

    Part<Image>("frame_img")->sprite = invenToryData->GetFrameIcon();
    CommonButton& frame = *Part<CommonButton>("frame_img");
    // Reset first, so a box that isn't clickAble is left without an action.
    frame.ResetAction();
    if (clickAble) LinkToDetail(frame, invenToryData);
    frame.SetExplainText(invenToryData);
}

// Called every frame but redraws only when more than 0.4 seconds have passed: 0.3 seconds after
// the last redraw it returns, at 0.5 it fills the gauges and restarts the count.
void CharBoxManager::UpdateHpSp() {
    if (!IsReady || Clock::Now() - refTime <= kGaugeSeconds) return;
    InitGuage();
    refTime = Clock::Now();
}

void CharBoxManager::InitGuage() {
    if (!pdata || !GameMainController::ReadyPlayer()) return;  // The main character is being swapped.
    FillGauge("hp_group", pdata->CurrentHpPercent(),
              DefineUI::HPSPTextCal(pdata->CurrentPlayerHP, pdata->CurrentPlayerMAXHP));
    FillGauge("sp_group", pdata->CurrentSpPercent(),
              DefineUI::HPSPTextCal(pdata->CurrentPlayerSP, pdata->CurrentPlayerMAXSP));
    const auto [gained, needed] = pdata->CurrentExpPercent();
    // With 50 gained of 200 needed the gauge fills to 0.25; a need of zero gives an empty gauge
    // instead of a division by zero. At the top level only the text changes to MAX, while the fill
    // still follows the share.
    const float share = needed > 0 ? static_cast<float>(gained) / needed : 0;
    FillGauge("exp_group", share, pdata->CurrentPlayerLevel == Define::MAX_CHAR_LEVEL ? "MAX" : ToText(share, "0.00%"));
}

void CharBoxManager::FillGauge(std::string_view key, float fill, std::string text) const {
    Group(key).Get<Image>("guage_img")->fill = fill;
    Group(key).Get<Label>("text")->SetText(std::move(text));
}

Routine CharBoxManager::ShowPets() {
    const int maxPet = DbHelperPlayer::Instance()->GetCurrentUserData()->maxPet;
    // Slots count from 1 and pets from 0. With two pets and a maxPet of 3, slots 1 and 2 are
    // filled, 3 is free and any above are locked. Pets are tested first, so one beyond maxPet
    // would still be shown.
    for (int number = 1; number <= DbHelperPlayer::kMostPets; ++number) {
        const Ref<ObjectPart> slot = Group(ToText(number));
        if (number <= std::ssize(*SubInvenToryData)) {
            const Record pet = (*SubInvenToryData)[number - 1];
            co_await FillSlot(slot, pet);
            LinkToDetail(*ButtonOf(slot), pet);
            ButtonOf(slot)->SetExplainText(pet);
            if (content_drop) MakeDraggable(slot, pet);
        } else if (number > maxPet) {
            EmptySlot(slot, kLockedSlot);
            ButtonOf(slot)->pointerUpAction = [maxPet] { OfferPetSlot(maxPet); };
        } else {
            EmptySlot(slot, kFreeSlot);
        }
    }
}

Routine CharBoxManager::ShowFriends() {
    // A copy, because the loop waits between slots and a confirmed removal may erase from the
    // saved list in the meantime.
    const std::vector<TFriedDataLocal> friends = PlayingDataSaveManager::Instance()->pData.friendData;
    for (int i = 0; i < kFriendSlots; ++i) {
        const Ref<ObjectPart> slot = Group(Format("f{0}", i + 1));
        const Record member =
            i < std::ssize(friends) ? InventoryDataConnector::DoConvertData(friends[i].playerData()) : nullptr;
        // Covers both a slot beyond the end of the list and a friend whose data gives no record.
        if (!member) {
            EmptySlot(slot, kFreeSlot);
            continue;
        }
        member->inventoryType = INVENTORY_TYPE::CHARACTER;
        co_await FillSlot(slot, member);
        ButtonOf(slot)->pointerUpAction = [slot, userId = friends[i].userId] { OfferFriendRemoval(slot, userId); };
    }
}

// Pressing the button shows the drop area only if this pet may be dropped there, and publishes the
// pet through the static draggingData. The end of the drag starts CloseDropAll.
void CharBoxManager::MakeDraggable(Ref<ObjectPart> slot, Record pet) {
    CommonButton& frame = *ButtonOf(slot);
    frame.SetDragOnPointerDown(true);
    frame.SetDataOnDown = [area = content_drop, pet] {
        area->SetActive(pet->IsContentDrop());
        CommonButton::draggingData = pet;
    };
    frame.DragEndAction = WhileAlive([this] { StartRoutine(CloseDropAll()); });
}

// Areas that are gone or inactive don't count, so they can't hold up the wait in CloseDropAll.
bool CharBoxManager::IsDropProcessing() const {
    return std::ranges::any_of(
        dropList, [](Ref<DropArea> area) { return area && area->object().IsActive() && area->processing; });
}

// The areas are collected anew at each drag end. The drop area stays up while one of them is still
// processing, and is hidden at once if none is.
Routine CharBoxManager::CloseDropAll() {
    dropList = content_drop->GetAllInChildren<DropArea>();
    co_await WaitWhile([this] { return IsDropProcessing(); });
    content_drop->SetActive(false);
}

}  // namespace gf
