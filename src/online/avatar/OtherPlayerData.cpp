/*
 * Fills a record with the local player's cell, speed, worn items and stats, and answers questions
 * about any user's record. Ids are turned into master rows only when asked for. The party and map
 * answers are looked up in RealtimeManager at the moment of the call, so the same record can give
 * different answers at different times.
 */
#include "online/avatar/OtherPlayerData.h"

#include "core/GameMainController.h"
#include "field/actor/Player.h"
#include "field/movement/MovementBase.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "online/realtime/RealtimeManager.h"
#include "presentation/actor/WornEquipment.h"
#include "rules/CharacterParameter.h"

namespace gf {
namespace {

// Floor for the reported speed, since an avatar at speed 0 or less takes no steps at all.
constexpr float kSlowestSpeed = 8;

// An empty slot gives 0.
int WornId(EQUIPMENT_TYPE type) {
    const std::shared_ptr<EquipmentData> piece = WornEquipment(type);
    return piece ? piece->equipment->equipmentId.value() : 0;
}

// The share is taken of the maximum including hpPlus: 30 HP with a maximum of 50 + 10 gives 50. A
// maximum of 0 or less gives 0 instead of a division.
int HpPercent(CharacterParameter& stats) {
    const double most = stats.maxHp() + stats.hpPlus;
    return most > 0 ? ToInt(stats.CurrentHp() * 100.0 / most) : 0;
}

}  // namespace

std::optional<OtherPlayerData> OtherPlayerData::CurrentData() {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player) return std::nullopt;
    OtherPlayerData data;
    data.SetStride(CellAt(player->object().position()), *player);

    const std::shared_ptr<TUserData> user = DbHelperPlayer::Instance()->GetCurrentUserData();
    CharacterParameter& stats = *player->charparam();
    BasicData& look = data._basicData;
    look._userKey = user->userKey;
    look._userName = user->userName;
    look._partyKey = PlayerOnlineManager::partyKey();
    look._monsterId = stats.MMonster_id;
    look._hatId = WornId(EQUIPMENT_TYPE::HAT);
    look._weaponId = WornId(EQUIPMENT_TYPE::WEAPON);
    look._shieldId = WornId(EQUIPMENT_TYPE::GUARD);
    look._lv = stats.lv;
    look._hp = HpPercent(stats);
    look._str = stats.Str;
    look._vit = stats.Vit;
    look._agi = stats.Agi;
    look._int = stats.Int;
    look._dex = stats.Dex;
    look._luk = stats.Luk;
    return data;
}

void OtherPlayerData::SetStride(Cell to, Actor& walker) {
    _actionData._x = to.x;
    _actionData._y = to.y;
    // A speed of 5 or a missing one is sent as 8, while 12 stays 12.
    _actionData._moveSpeed = std::max(walker._movementManager()->pmoveSpeed.value_or(0), kSlowestSpeed);
}

std::shared_ptr<MMonster> OtherPlayerData::mMonster() const { return MMonster::Get(_basicData._monsterId); }

std::shared_ptr<MEquipment> OtherPlayerData::hat() const { return MEquipment::Get(_basicData._hatId); }

std::shared_ptr<MEquipment> OtherPlayerData::weapon() const { return MEquipment::Get(_basicData._weaponId); }

std::shared_ptr<MEquipment> OtherPlayerData::guard() const { return MEquipment::Get(_basicData._shieldId); }

// Empty when no request record is found for the user.
std::string OtherPlayerData::leaderUserKey() const {
    const std::optional<PartyRequestData> request = RealtimeManager::GetPartyRequstData(userKey());
    return request ? request->_leaderUserKey : "";
}

std::string OtherPlayerData::requestingUserKey() const {
    const std::optional<PartyRequestData> request = RealtimeManager::GetPartyRequstData(userKey());
    return request ? request->_requestingUserKey : "";
}

// Level, HP, stats and party key are left out too, so two records that differ only in these count
// as equal.
bool OtherPlayerData::IsDataChange(const OtherPlayerData& other) const {
    const auto drawn = [](const OtherPlayerData& data) {
        // The binding names both data members in the order of their declaration, so adding or
        // swapping members in OtherPlayerData has to be matched here.
        const auto& [action, look] = data;
        return std::tuple(data.cell(), action._moveSpeed, action._currentAction, look._monsterId, look._hatId,
                          look._weaponId, look._shieldId);
    };
    return drawn(*this) != drawn(other);
}

bool OtherPlayerData::isOnCurrentMap() const { return RealtimeManager::GetUserCurrentMap(userKey()) == CurrentMapId(); }

}  // namespace gf
