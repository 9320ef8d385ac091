// Potions, the opening of eggs and boxes, and warps.
#include "features/item/UseItemManager.h"

#include "combat/skill/SkillManager.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/loop/TaskRunner.h"
#include "core/pool/ObjectPool.h"
#include "core/startup/ChangeSceneManager.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Strings.h"
#include "features/boss/UI_BossMenu.h"
#include "field/actor/Player.h"
#include "field/camera/CameraController.h"
#include "field/map/WarpPoint.h"
#include "field/movement/MovementController.h"
#include "online/realtime/RealtimeManager.h"
#include "online/web/WebApiManager.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "ui/effect/UIObjectManager.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using TARGET = UI_OpenItem::TARGET;

constexpr float kTeleportFadeSeconds = 0.5f;

Ref<Player> CurrentPlayer() { return GameMainController::Instance()->CurrentPlayer; }

// Gives 0 when there is no player or its data is not there yet.
int MainCharacterId() {
    const Ref<Player> player = CurrentPlayer();
    return player && player->playerData ? player->playerData->tPlayerCharacter->id : 0;
}

// Runs as the callback of a fade, so the player is looked up again and may be gone. The camera
// takes the player's x and y but keeps its own z.
void JumpSomewhere() {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player) return;
    player->movementController()->RandomTeleport();
    Object& camera = CameraController::Instance()->object();
    camera.SetPosition(Vec3(Vec2(player->object().position()), camera.position().z));
}

}  // namespace

// Returns before anything has been used. The outcome reaches the caller only through `useResult`.
void UseItemManager::UseItem(int TPlayerItemId, std::function<void(bool)> useResult, int useCount,
                             std::optional<int> targetPlayerId, bool istraining) {
    TaskRunner::Instance()->AsyncTask(
        DoUseItem(TPlayerItemId, std::move(useResult), useCount, targetPlayerId, istraining));
}

Routine UseItemManager::DoUseItem(int TPlayerItemId, std::function<void(bool)> useResult, int useCount,
                                  std::optional<int> targetPlayerId, bool istraining) {
    // An id without a stack leaves the type at NONE, so neither branch runs and the callback gets
    // false. The branches below may therefore dereference `stack`.
    const auto stack = FirstOf(DbHelperPlayer::Instance()->GetAllItem(TPlayerItemId));
    const ITEM_TYPE type = stack ? stack->item->itemType() : ITEM_TYPE::NONE;
    bool used = false;
    if (type == ITEM_TYPE::POTION) {
        used = UsePotion(TPlayerItemId, useCount, targetPlayerId.value_or(MainCharacterId()));
    } else if (type == ITEM_TYPE::EGG || type == ITEM_TYPE::BOX) {
        // The lock screen goes up before anything is taken. ShowGacha hides it after a prize, and
        // the other branch hides it when there is none.
        co_await GlobalMenuManager::Instance()->ShowLockMsgIE();
        const std::optional<Prize> prize = Unpack(*stack, istraining);
        used = prize.has_value();
        if (prize) {
            // An egg goes straight to its prize, while a box plays the tapping first.
            co_await ShowGacha(prize->rowId, prize->target, /*skip=*/type == ITEM_TYPE::EGG);
        } else {
            GlobalMenuManager::Instance()->HideLockMsg();
        }
    }
    if (useResult) useResult(used);
}

// Taking the item and adding the status points share one transaction, and each early return leaves
// it uncommitted. Healing and teleporting come after the commit, so they never happen for a potion
// that was not paid for.
bool UseItemManager::UsePotion(int TPlayerItemId, int useCount, int targetPlayerId) {
    const Ref<Player> player = CurrentPlayer();
    if (!player) return false;

    DbHelperPlayer& owned = *DbHelperPlayer::Instance();
    Transaction transaction;
    const auto stack = owned.UseItem(TPlayerItemId, useCount);
    if (!stack) return false;
    const MItem& potion = *stack->item;
    // A potion without status points skips this. When the points cannot be added, the item use is
    // abandoned with them.
    if (potion.statusPoint > 0 && !owned.AddStatusPointByTplayerID(targetPlayerId, potion.statusPoint)) return false;
    if (!transaction.Commit()) return false;

    const CharacterParameter& stats = *player->charparam();
    // HP healing is worked out from the maximum HP and Vit, SP healing from the maximum SP and
    // Int. An amount of 0 or less is skipped.
    if (const int hp = potion.GetHealHpAmount(ToInt(stats.maxHp()), stats.Vit); hp > 0) {
        GameParameterHelper::Instance()->HealHP(player, hp);
    }
    if (const int sp = potion.GetHealSpAmount(ToInt(stats.maxSp()), stats.Int); sp > 0) {
        GameParameterHelper::HealSP(player, sp);
    }
    // Lowered first because Teleport compares with lower-case words, so "Town" works like "town".
    Teleport(ToLower(potion.teleport));
    return true;
}

// Any other word does nothing, not even stop the skill. "map" jumps to a random place on the
// current map during a fade, while "town" loads the saved map at its "main" warp.
void UseItemManager::Teleport(const std::string& where) {
    if (where != "map" && where != "town") return;
    CurrentPlayer()->skillManager->StopSkill();
    if (where == "map") {
        UIObjectManager::Instance()->Fade(kTeleportFadeSeconds, WhileAlive(JumpSomewhere));
    } else {
        WarpToAny(PlayingDataSaveManager::Instance()->pData.saveMap, "main");
    }
}

std::optional<UseItemManager::Prize> UseItemManager::Unpack(const ItemData& stack, bool istraining) {
    // Pairs a row id with its target, and passes a missing id on as no prize.
    const auto as = [](TARGET target, std::optional<int> rowId) {
        return rowId ? std::optional(Prize{*rowId, target}) : std::nullopt;
    };
    const MItem& item = *stack.item;
    const int stackId = stack.tPlayerData->id;
    if (item.itemType() == ITEM_TYPE::EGG) return as(TARGET::MONSTER, OpenEgg(stackId));

    // A box may hold several kinds, and one of them is picked at random. With characters and cards
    // allowed, the list is CHAR and CARD, so EQUIP cannot come up. A box with none ends at NONE,
    // and nothing is taken from the stack.
    std::vector<RANDOM_TYPE> kinds;
    if (item.IsCharRandom()) kinds.push_back(RANDOM_TYPE::CHAR);
    if (item.IsCardRandom()) kinds.push_back(RANDOM_TYPE::CARD);
    if (item.IsEquipRandom()) kinds.push_back(RANDOM_TYPE::EQUIP);
    switch (kinds.empty() ? RANDOM_TYPE::NONE : ExClass::Random(kinds)) {
        case RANDOM_TYPE::CHAR: {
            // Spans the draw, which has its own transaction inside Trade, and the equipping of the
            // new character in training. The prize is reported only if this outer commit succeeds
            // too.
            Transaction transaction;
            const std::optional<int> character = UseEgg(stackId, istraining);
            if (character && istraining) DbHelperPlayer::Instance()->EquipCharacter(*character);
            return transaction.Commit() ? as(TARGET::MONSTER, character) : std::nullopt;
        }
        case RANDOM_TYPE::CARD: return as(TARGET::CARD, UseCard(stackId));
        case RANDOM_TYPE::EQUIP: return as(TARGET::EQUIP, UseBox(stackId));
        case RANDOM_TYPE::NONE: break;
    }
    return std::nullopt;
}

Routine UseItemManager::ShowGacha(int currentId, TARGET target, bool skip, std::optional<std::vector<int>> allId) {
    // If the pool gives no object, the reveal is left out, but the lock screen is still hidden
    // below.
    if (const Ref<UI_OpenItem> reveal = ObjectPool::Instance()->GetNormal<UI_OpenItem>(PoolEnum::openitem)) {
        // Everything is set before Open_, since the reveal reads these fields as it starts.
        reveal->object().SetParent(UIManager::Instance()->uiRoot, Keep::LocalPlacement);
        reveal->currentTarget = target;
        reveal->toshowTpId = currentId;
        reveal->toshowTpIdList = allId.value_or(std::vector{currentId});
        reveal->ForceSkip = skip;
        co_await reveal->Open_();
    }
    GlobalMenuManager::Instance()->HideLockMsg();
}

void UseItemManager::WarpToAny(MAPENUM toMap, std::string toSpawn, std::optional<int> plusLevel) {
    // Leaving the arena gives the battle up, or the boss would follow the player into town.
    if (UI_BossMenu::IsBattlingBoss && !ExClass::IsBoss(toMap)) WebApiManager::Instance()->ClearBossData();
    // The connection may be absent, and then the warp goes on without the message.
    if (const auto online = RealtimeManager::Ready()) online->SendWarpingMap();
    // A given bonus is saved whatever the map: 3 stores 3. Without one, a warp to a town stores 0,
    // while a warp to a dungeon or boss map leaves the saved value as it is.
    if (plusLevel || !(ExClass::IsDungeon(toMap) || ExClass::IsBoss(toMap))) {
        const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
        saves->pData.dugeonLvPlus = plusLevel.value_or(0);
        saves->Save();
    }
    // The destination travels in static fields, so both are set before the scene load is
    // requested.
    WarpPoint::NextMap = toMap;
    WarpPoint::NextSpawnPoint = std::move(toSpawn);
    ChangeSceneManager::Instance()->LoadScene(SCENE::GameScene);
}

}  // namespace gf
