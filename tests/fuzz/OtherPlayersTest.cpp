// What other players send reaches the running game, which must take it without so much as a logged error.
#include <fmt/format.h>

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/TUserData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "field/actor/SubPlayer.h"
#include "field/map/Map.h"
#include "field/map/MapData.h"
#include "field/map/WarpPoint.h"
#include "field/npc/NPCData.h"
#include "field/npc/NPCPlayer.h"
#include "fuzz/Fuzz.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "online/realtime/RealtimeManager.h"
#include "online/web/PlayerOnlineData.h"
#include "rules/GameParameterHelper.h"
#include "soak/RandomPlayer.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

using FuzzOtherPlayers = FieldTest;

// Writes each input as a peer to all the paths and lets the game run on for a moment, so that
// trouble shows while the input that caused it is still at hand.
TEST_F(FuzzOtherPlayers, RealtimeRecords) {
    ReachLobby();
    // The samples speak of map 1001, so the game has to start there for them to concern it.
    WarpPoint::NextMap = MAPENUM::PUD_TOWN_1001;
    Saved().UI_Log_ON = true;
    Play("tap start_btn");
    PlayUntil([] { return RealtimeManager::Ready() && RandomPlayer::IsFieldFree(); });
    // The party must exist before its key is read below for the path and the samples.
    RealtimeManager::Instance()->CreateParty();
    const auto peer = RealtimeManager::ConnectAs("peer");

    // Each input goes to all the paths, so the samples hold only the members that tell one kind from another.
    const std::string party = PlayerOnlineManager::partyKey();
    const std::string paths[] = {"worlddata/peer", "otherdata/peer/_basicData", "otherdata/peer/_actionData",
                                 "chatdata/peer",  "partyrequest/peer",         "partydata/" + party + "/peer"};
    std::vector<std::string> samples;
    for (const char* members : {
             R"("_userName":"Mint","_lv":9,"_mapId":1001,"_x":20,"_y":20,"_monId":4)",
             R"("_userName":"Mint","_monsterId":4,"_hatId":103,"_weaponId":1,"_shieldId":0,"_lv":9,"_hp":50,"_agi":5)",
             R"("_mapId":1001,"_monsterId":4,"_x":22,"_y":21,"_moveSpeed":8,"_currentAction":1)",
             R"("_userName":"Mint","_chatMode":0,"_mapId":1001,"_msg":"Hello <b>1","_chatParam":"PARTY")",
             R"("_mapId":1001,"_monsterId":4,"_x":2147483647,"_y":-2147483648,"_moveSpeed":1e38,"_lv":2147483647)",
             R"("_partyExpGain":2147483647,"_partyItemGain":"0:2147483647|1:-2147483648|9:9")",
             R"("_leaderUserKey":"peer","_requestingUserKey":"ME")",
             R"("_partyExpGain":10,"_partyItemGain":"3:103|2:5|1:1|0:20")",
         }) {
        // The doubled braces come out as single ones. NOW, PARTY and ME stay in the samples as
        // words and are filled in only after the damage is done.
        samples.push_back(fmt::format(R"({{"_createdDate":NOW,"_userKey":"peer",{}}})", members));
    }
    Fuzz(samples, 200, [&](std::string input) {
        // The stamp is taken anew for each input; one fixed along with the samples would grow
        // older as the run goes on.
        input = ReplaceAll(input, "NOW", std::to_string(OnlineDataBase::StampBefore(0)));
        input = ReplaceAll(ReplaceAll(input, "PARTY", party), "ME", TUserData::UserKey());
        for (const std::string& path : paths) peer->Set(path, input);
        Wait(0.2f);
    });
}

// Takes each snapshot the whole way of a stranger's login: kept in the save, met as a figure in
// town, hired, and put through the damage rules on both sides.
TEST_F(FuzzOtherPlayers, LoginSnapshots) {
    std::vector<std::string> samples;
    // The first sample has ordinary numbers, and the other two put nearly all of them at the ends
    // of int, where careless sums overflow.
    for (const int n : {10, INT_MAX, INT_MIN}) {
        samples.push_back(ToJson(PlayerOnlineData{.characters = {{4, n, n, n, n, n, n, n, n, n, n, 1}},
                                                  .equipments = {{103, n, n}, {1, n, n}},
                                                  .userData = {"Mint", "mint", "mint", n}}));
    }
    EnterYard();
    PlayerGenerateManager& characters = *PlayerGenerateManager::Instance();
    const Ref<Player> hero = GameMainController::ReadyPlayer();
    int hired = 0;
    // Each snapshot is met in the town as it would be after a fetch of the logins, hired, and made to trade blows, all
    // without leaving the town: a warp and a hunt for each would take seconds.
    Fuzz(samples, 200, [&](const std::string& input) {
        // Figures left from the input before would otherwise be found below in place of the new
        // one.
        for (const Ref<NPCPlayer>& other : Object::FindComponents<NPCPlayer>()) other->object().Destroy();
        MapData::Instance()->CurrentMap->InitWarpAndNpcPosition();
        // The encoding is applied after the damage, so it is the JSON inside that arrives broken,
        // not the Base64 around it.
        PlayingDataSaveManager::Instance()->friendData.AddFriend(static_cast<int>(MAPENUM::PUD_TOWN_1001), "mint",
                                                                 EncodeBase64(input));
        characters.DoCreateFriendNpc();
        const Ref<NPCPlayer> met = Object::FindComponent<NPCPlayer>();
        // A snapshot may be refused, and then nobody appears and there is nothing more to try.
        if (!met) return;
        // The friend data is dereferenced for the hiring, so it has to be there first.
        PlayUntil([&] { return met->npcData && met->npcData->friendData; });
        const auto hire = [&](const std::vector<TFriedDataLocal>& friends) {
            Saved().friendData = friends;
            // The routine needs frames to run in, so the game plays on until the handle reports
            // that it has ended.
            const RoutineHandle hiring = ExClass::RunRoutine(characters.CreateFriendPlayer());
            PlayUntil([&] { return !hiring; });
        };
        // Hiring from an empty list first keeps the guest of the input before, who goes by the
        // same key, from being taken for this one.
        hire({});
        hire({*met->npcData->friendData});
        // Damage may have changed the key or prevented the hiring, so both a missing entry and an
        // empty one end the round here.
        const auto guest = characters.friendList.find("mint");
        if (guest == characters.friendList.end() || !guest->second) return;
        Actor& ally = *guest->second->Get<SubPlayer>();
        for (const ATTACK_TYPE attack : {ATTACK_TYPE::NORMAL, ATTACK_TYPE::MAGIC_FIRE}) {
            // The results are not looked at: any number will do as long as working it out raises
            // no error.
            GameParameterHelper::CalDamage(ally, *hero, attack, {}, {}, true);
            GameParameterHelper::CalDamage(*hero, ally, attack, {}, {}, true);
        }
        ++hired;
    });
    // The early returns above would let the test pass with nobody hired. The three samples come
    // first and undamaged, so at least these must get all the way.
    EXPECT_GE(hired, 3);
}

}  // namespace
}  // namespace gf
