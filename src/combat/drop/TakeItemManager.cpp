/*
 * Acts on what the MovementController is targeting once the character gets there. For a drop it
 * checks for room, saves the reward and only then removes the drop, so a failed save loses
 * nothing. For an NPC it runs a chain of steps: GetNextAction wraps a step in a callback, the
 * callback runs the step's process, and that process hands on the next step, either at once or
 * through a talk or choice window. ShopId and LastNpc carry state out of the chain, to the shop
 * screen and to CloseProcess.
 */
#include "combat/drop/TakeItemManager.h"

#include "combat/ObjectHelper.h"
#include "combat/drop/ItemParameter.h"
#include "combat/drop/RareReward.h"
#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "data/master/MCard.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "data/master/MMonster.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/PlayerData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Format.h"
#include "features/item/UseItemManager.h"
#include "field/actor/PlayerGenerateManager.h"
#include "field/movement/MovementController.h"
#include "field/npc/NPC.h"
#include "presentation/actor/EmoManager.h"
#include "presentation/sound/Sound.h"
#include "rules/boost/Products.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kItemReach = 2;
constexpr float kNpcReach = 2.5f;
constexpr int kAlways = 100;
constexpr int kWarpPrice = 2000;
// Used only in the message. The doubling itself is written out in GetCoin, so the two must change
// together.
constexpr int kGoldBoostPercent = 100;

/// A full inventory still takes one more.
bool HasRoomFor(const ItemParameter& itp) {
    // With a limit of 100, owning 100 still passes and owning 101 is refused. Coins take no room
    // and pass every check.
    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    if (itp.equipment && std::ssize(owned.GetAllEquipment()) > Define::maxEquipmentCount) return false;
    if (itp.card && std::ssize(owned.GetAllCard()) > Define::maxCardCount) return false;
    return !itp.item || std::ssize(owned.GetAllItem()) <= Define::maxItemCount;
}

std::string Introduction(const TFriedDataLocal& ally) {
    const auto species = MMonster::Get(ally.monId);
    return Format("\n\nLV.{0} / Rank{1} / ★{2}\n   str:{3} /vit:{4} /int:{5}\n   agi:{6} /dex:{7} /luk:{8}", ally.level,
                  ally.reborn, species ? int{species->rank} : 0, ally.Str, ally.Vit, ally.Int, ally.Agi, ally.Dex,
                  ally.Luk);
}

}  // namespace

void TakeItemManager::OnStart() { mvnController = object().Get<MovementController>(); }

void TakeItemManager::UpdateProcess() {
    if (!mvnController) return;
    CheckInRangeItem();
    CheckInRangeNpc();
}

void TakeItemManager::CheckInRangeItem() {
    if (!mvnController->TargettingItem) return;
    ItemParameter& itp = *mvnController->TargettingItem->Get<ItemParameter>();
    // One that expired on the way may by now be lying elsewhere, as another reward.
    if (!itp.isTargeted || !itp.HasReward()) return mvnController->ClearItem();
    // Out of reach, the target is kept and tested again on the next call.
    if (!ObjectHelper::CheckInRange(itp.object(), object(), kItemReach)) return;

    if (!HasRoomFor(itp)) {
        const std::string notice = ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_inventoryfull);
        SubMenuManager::Instance()->ShowLogMessage("<color=red>" + notice + "</color>");
    } else if (GetEquipment(itp) && GetCard(itp) && GetItem(itp) && GetCoin(itp)) {
        // The chain of calls stops at the first failed save, and the drop then stays on the field
        // with its reward.
        itp.Remove();
    }
    // Reached whether the drop was taken, refused for lack of room or not saved.
    mvnController->StopPlayer();
}

// A drop holds one kind of reward, so each is checked where it is read, and one that is not there is no failure.
bool TakeItemManager::GetEquipment(const ItemParameter& itp) {
    if (const MEquipment* equipment = itp.equipment.get()) {
        GetItemSound(itp);
        return DbHelperPlayer::Instance()->GetEquipment(equipment->equipmentId, true) != 0;
    }
    return true;
}

bool TakeItemManager::GetCard(const ItemParameter& itp) {
    if (const MCard* card = itp.card.get()) {
        GetItemSound(itp);
        return DbHelperPlayer::Instance()->GetCard(card->id, true) != 0;
    }
    return true;
}

bool TakeItemManager::GetItem(const ItemParameter& itp) {
    if (const MItem* item = itp.item.get()) {
        GetItemSound(itp);
        return DbHelperPlayer::Instance()->GetItem(item->itemId, 1, true) != 0;
    }
    return true;
}

bool TakeItemManager::GetCoin(const ItemParameter& itp) {
    if (itp.coin <= 0) return true;
    const bool boosted = NonProductGoldPlus::Instance()->HasEffect();
    // A negative price pays in. The amount is widened before doubling so that it cannot overflow
    // an int: 2019 coins with the boost are passed as -4038.
    if (!DbHelperPlayer::Instance()->UseCoin(kWalletId, -Saturate(int64_t{itp.coin} * (boosted ? 2 : 1)))) return false;
    Sound::Instance()->PlaySe(ExClass::Random<SE_ITEM>({SE_ITEM::pick_coin_1, SE_ITEM::pick_coin_2}));
    const std::string bonus = boosted ? Format("[ +{0}% ]", kGoldBoostPercent) : "";
    SubMenuManager& hud = *SubMenuManager::Instance();
    // Shows the coins before the boost, with the bonus beside them: 2019 and "[ +100% ]", not
    // 4038.
    hud.ShowLogMessage(Format(hud.GetCoinFormat(), ColorDefine::GET_COIN, itp.coin, ColorDefine::GET_EXP, bonus));
    return true;
}

void TakeItemManager::GetItemSound(const ItemParameter& itp) {
    const bool rare = (itp.equipment && IsRareReward(*itp.equipment)) || (itp.card && IsRareReward(*itp.card)) ||
                      (itp.item && IsRareReward(*itp.item));
    Sound::Instance()->PlaySe(rare ? SE_ITEM::pick_rare : SE_ITEM::pick_normal);
}

void TakeItemManager::CheckInRangeNpc() {
    // A copy of the reference, since the controller's target is cleared below while the NPC is
    // still needed.
    const Ref<NPC> npc = mvnController->TargettingNpc;
    if (!npc || !ObjectHelper::CheckInRange(npc->object(), object(), kNpcReach)) return;
    // Cleared before the chain starts, or the next call would find the NPC in reach and start it
    // again.
    mvnController->ClearNPC();
    if (npc->emo) npc->emo->Question(kAlways);
    // Set before the chain runs, because its first step may already be the CloseProcess that reads
    // it.
    LastNpc = npc;
    NPCProcess(npc->npcData);
}

void TakeItemManager::NPCProcess(const Step& data) { ExClass::Call(GetNextAction(data)); }

// Wraps this one step only. Later steps are wrapped when it runs, so a talk that leads back to an
// earlier step does not recurse here.
std::function<void()> TakeItemManager::GetNextAction(const Step& data) {
    static const std::map<NPC_ACTION, void (TakeItemManager::*)(NPCData&)> kProcesses = {
        {NPC_ACTION::TALK, &TakeItemManager::TalkProcess},
        {NPC_ACTION::CHOICE, &TakeItemManager::ChoiceProcess},
        {NPC_ACTION::SHOP, &TakeItemManager::ShopProcess},
        {NPC_ACTION::CLOSE, &TakeItemManager::CloseProcess},
        {NPC_ACTION::WARP, &TakeItemManager::WarpProcess},
        {NPC_ACTION::SAVEPOSITION, &TakeItemManager::SavePosiProcess},
        {NPC_ACTION::SKIP, &TakeItemManager::SkipProcess},
        {NPC_ACTION::FRIENDTALK, &TakeItemManager::FriendTalkProcess},
        {NPC_ACTION::ADDFRIEND, &TakeItemManager::AddFriend},
        {NPC_ACTION::OPENQUESTRESULTMENU, &TakeItemManager::OpenQuestResultMenu},
    };
    if (!data) return {};
    if (data->friendData) {
        // Friend data moves on one step at a time, to the next step and to each option, so that a
        // FriendTalkProcess or AddFriend further down the chain still finds it. The options must
        // not be null.
        if (data->nextAction) data->nextAction->friendData = data->friendData;
        for (const Step& option : data->choice) option->friendData = data->friendData;
    }
    const auto found = kProcesses.find(data->action);
    // An action without a process gives an empty function, just as a missing step does.
    if (found == kProcesses.end()) return {};
    // Capturing the shared pointer keeps the step alive until a window calls back.
    return WhileAlive([this, process = found->second, data] { (this->*process)(*data); });
}

void TakeItemManager::TalkProcess(NPCData& data) {
    SubMenuManager::Instance()->ShowTalk(data.talkString(), GetNextAction(data.nextAction));
}

void TakeItemManager::ChoiceProcess(NPCData& data) {
    std::vector<std::string> texts;
    std::vector<std::function<void()>> actions;
    // Texts and actions are filled in the same order, so an option's index picks its action.
    for (const Step& option : data.choice) {
        texts.push_back(option->talkString());
        actions.push_back(GetNextAction(option));
    }
    if (!texts.empty()) SubMenuManager::Instance()->ShowChoice(texts, actions);
    // Also done when there are no options, and then the chain ends with the talk closed.
    SubMenuManager::Instance()->CloseTalk();
}

void TakeItemManager::ShopProcess(NPCData& data) {
    // Set before the menu opens, because the shop screen reads it at that moment.
    ShopId = data.actionValue;
    UIManager::Instance()->CloseAllMenu();
    UIManager::Instance()->OpenShopMenu_(true);
}

void TakeItemManager::CloseProcess(NPCData&) {
    if (LastNpc && LastNpc->emo) LastNpc->emo->Note(kAlways);
}

void TakeItemManager::WarpProcess(NPCData& data) {
    // The price is taken before the warp. When it cannot be paid there is no warp, and the chain
    // goes on with errAction instead.
    if (!DbHelperPlayer::Instance()->UseCoin(kWalletId, kWarpPrice)) return NPCProcess(data.errAction);
    UseItemManager::Instance()->WarpToAny(static_cast<MAPENUM>(data.actionValue), "main");
}

void TakeItemManager::SavePosiProcess(NPCData& data) {
    // A failed save ends the chain with a notice, so the steps after it may count on a saved
    // position.
    if (!PlayingDataSaveManager::Instance()->SaveMap())
        return SubMenuManager::Instance()->ShowTalk(ExClass::Text(MTEXT_NUM::SYSTEM_NotSaved));
    NPCProcess(data.nextAction);
}

void TakeItemManager::SkipProcess(NPCData& data) { NPCProcess(data.nextAction); }

void TakeItemManager::FriendTalkProcess(NPCData& data) {
    const auto& ally = data.friendData;
    // Without friend data a placeholder is shown, and the chain still goes on to the next step.
    SubMenuManager::Instance()->ShowTalk(ally ? Introduction(*ally) : "NO FRIEND DATA", GetNextAction(data.nextAction),
                                         ally ? ally->name : "");
}

void TakeItemManager::AddFriend(NPCData& data) {
    if (data.friendData) {
        PlayingDataSaveManager::Instance()->pData.AddFriend(*data.friendData);
        PlayerGenerateManager& party = *PlayerGenerateManager::Instance();
        // Started on the party manager, so the routine belongs to it and not to this component.
        // The next step does not wait for it to finish.
        party.StartRoutine(party.CreateFriendPlayer());
    }
    NPCProcess(data.nextAction);
}

void TakeItemManager::OpenQuestResultMenu(NPCData& data) {
    SubMenuManager::Instance()->ShowQuest(data.actionValue);
    NPCProcess(data.nextAction);
}

}  // namespace gf
