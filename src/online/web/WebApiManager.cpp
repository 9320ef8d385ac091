/*
 * Sends the login record, collects other players' records as friends, and adds up the live bonus
 * events. LoginAsync chains the first two: Login sends the snapshot from CreatePlayerData, and its
 * answer starts FetchMaploginData when the friend data is due. ExtraBonusCheck refills the totals
 * and empties the cached text, which BonusExtraText then rebuilds when next asked.
 */
#include "online/web/WebApiManager.h"

#include <algorithm>

#include "core/ExClass.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MBonusExtras.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/object/Clock.h"
#include "online/web/PlayerOnlineData.h"
#include "rules/boost/StoreSys.h"
#include "server/Statement.h"

namespace gf {
namespace {

constexpr int kLoginScore = 123;
constexpr double kBonusTextSeconds = 60;
constexpr int kMinutesPerHour = 60;

// Gives 0 when nothing of the type is worn, and the first match otherwise. Worn pieces whose
// equipment is null are passed over.
int WornId(EQUIPMENT_TYPE type) {
    for (const auto& worn : DbHelperPlayer::Instance()->GetEquippingEquipment()) {
        if (worn->equipment && worn->equipment->equipmentType() == type) return worn->tPlayerData->equipmentId;
    }
    return 0;
}

// Whole hours are shown only above 60 minutes, and the rest is cut off: 60 gives 60 minutes, 61
// gives 1 hour and 150 gives 2 hours.
std::string EndsInText(int minutes) {
    const bool inHours = minutes > kMinutesPerHour;
    return Format(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_Endin0), inHours ? minutes / kMinutesPerHour : minutes) + " " +
           ExClass::Text(inHours ? MTEXT_NUM::UI_COMMON_Hours : MTEXT_NUM::UI_COMMON_Min);
}

}  // namespace

std::shared_ptr<TUserData> WebApiManager::NamedUser() {
    const auto user = DbHelperPlayer::Instance()->GetCurrentUserData();
    return user && !user->userName.empty() ? user : nullptr;
}

void WebApiManager::LoginAsync() {
    // The result is ignored, so the friends are fetched after a failed login too. Without a named
    // user Login never calls back, and then nothing is fetched.
    StartRoutine(Login([this](bool) {
        if (PlayingDataSaveManager::Instance()->friendData.NeedFetch()) StartRoutine(FetchMaploginData());
    }));
}

Routine WebApiManager::Login(std::function<void(bool)> callback) {
    const auto user = NamedUser();
    if (!user) co_return;
    const auto wallet = DbHelperPlayer::Instance()->GetWallet(kWalletId);
    const auto character = DbHelperPlayer::Instance()->GetEquippingPlayerData();
    // The values go by position, and a missing wallet, character or worn piece is sent as 0 so
    // that the later ones keep their places.
    const Statement login{Statement::Kind::Login,
                          {user->userName, user->userId, user->userKey, wallet ? wallet->AllGem() : 0,
                           character ? character->tPlayerCharacter->baseMonsterId.value() : 0, kLoginScore,
                           WornId(EQUIPMENT_TYPE::HAT), WornId(EQUIPMENT_TYPE::WEAPON), WornId(EQUIPMENT_TYPE::GUARD),
                           static_cast<int>(PlayingDataSaveManager::Instance()->pData.lastTown), CreatePlayerData()}};
    callback(co_await Query(login.ToSql()));
}

Routine WebApiManager::FetchMaploginData() {
    // Set before the wait, so the date moves on even when the request fails or brings no rows.
    PlayingDataSaveManager::Instance()->friendData.UpdateFetchDate();
    const auto logins = co_await Query<TUserLoginsList>(Statement{Statement::Kind::TownLogins}.ToSql());
    if (!logins || logins->arrObject.empty()) co_return;
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    for (const TUserLogins& row : logins->arrObject) saves->friendData.AddFriend(row.mapId, row.userId, row.playerData);
    saves->SaveFriend();
}

std::string WebApiManager::CreatePlayerData() {
    DbHelperPlayer& player = *DbHelperPlayer::Instance();
    PlayerOnlineData snapshot;
    for (const auto& owned : player.GetAllPlayerData()) {
        const TPlayerCharacter& c = *owned->tPlayerCharacter;
        // Only characters that pass isCharEquip go into the snapshot, not all that the player
        // owns.
        if (!c.isCharEquip()) continue;
        snapshot.characters.push_back({c.baseMonsterId, c.Str, c.Vit, c.Dex, c.Agi, c.Int, c.Luk, c.reborn,
                                       c.statusPoint, c.exp, c.level, c.isEquip});
    }
    for (const auto& owned : player.GetAllEquipment()) {
        const TPlayerEquipment& piece = *owned->tPlayerData;
        const PlayerOnlineData::Equipment entry{piece.equipmentId, piece.level, piece.reborn};
        // Two worn pieces with the same id, level and reborn become one entry, while the same id
        // at levels 3 and 5 gives two.
        if (piece.isEquip && std::ranges::count(snapshot.equipments, entry) == 0) snapshot.equipments.push_back(entry);
    }
    if (const auto user = player.GetCurrentUserData()) {
        snapshot.userData = {user->userName, user->userId, user->userKey, user->maxPet};
    }
    if (const auto wallet = player.GetWallet(kWalletId))
        snapshot.wallet = {wallet->coin, wallet->payGem, wallet->freeGem};
    return EncodeBase64(ToJson(snapshot));
}

void WebApiManager::ExtraBonusCheck() {
    LogInfo("RELOAD Bonus");
    // An empty text makes the next BonusExtraText rebuild at once instead of keeping the old
    // events for up to a minute.
    bonusText.clear();
    // The totals start again from zero, or a second call would count the same events twice.
    expEx = dropEx = dmgEx = 0;
    for (const auto& event : CsvReaderHelper::Instance()->bonusExtraList()) {
        // The sum is formed in 64 bits, so it cannot overflow before Saturate brings it back to an
        // int.
        expEx = Saturate(int64_t{expEx} + event->expExtra);
        dropEx = Saturate(int64_t{dropEx} + event->dropExtra);
        dmgEx = Saturate(int64_t{dmgEx} + event->dmgExtra);
    }
    if (const auto store = StoreSys::Instance()) store->Reload();
}

const std::string& WebApiManager::BonusExtraText() {
    // A text built at second 100 is still returned at 160 and rebuilt after that, so the remaining
    // minutes in it can lag by one. The reference points to the member, whose content changes with
    // the next rebuild.
    if (!bonusText.empty() && Clock::RealTime() - extraTimeChecK <= kBonusTextSeconds) return bonusText;
    bonusText.clear();
    for (const auto& event : CsvReaderHelper::Instance()->bonusExtraList()) {
        bonusText += event->BonusText() + EndsInText(event->EndInMin()) + "\n";
    }
    // Being non-empty, this counts as a cached text as well, so a list without events is not
    // walked again at every call.
    if (bonusText.empty()) bonusText = "NONE";
    extraTimeChecK = Clock::RealTime();
    return bonusText;
}

}  // namespace gf
