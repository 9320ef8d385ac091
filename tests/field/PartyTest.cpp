/*
 * Checks who appears in the field around the main character: pets, friends, a shadow clone, a
 * swapped main character and other players in town. Save data is changed first; then a map is
 * entered or a routine of PlayerGenerateManager is started by hand, which makes the characters
 * from that data. After that the tests let game time pass and compare positions, sprites and
 * counts.
 */
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Json.h"
#include "engine/crypto/Crypto.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "field/actor/SubPlayer.h"
#include "field/movement/MovementController.h"
#include "field/npc/NPCPlayer.h"
#include "online/web/PlayerOnlineData.h"
#include "presentation/actor/CharacterAnimation4LegFriend.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/CharacterParameter.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

constexpr int kSecondCharacter = 2;

class PartyTest : public FieldTest {
protected:
    static PlayerGenerateManager& Party() { return *PlayerGenerateManager::Instance(); }
    static std::vector<Ref<SubPlayer>> Followers() { return Object::FindComponents<SubPlayer>(); }
    static float Gap(Ref<SubPlayer> follower) {
        return Distance(follower->object().position(), Hero().object().position());
    }
};

TEST_F(PartyTest, PetsAndFriendsFollowAndCatchUp) {
    ReachLobby();
    Owned().EquipPet(kSecondCharacter);
    // Only the first friend can be drawn, as 987654 is no known monster, so the pet and mint make
    // the two followers expected below.
    Saved().friendData = {{.userId = "mint", .monId = 10, .level = 30}, {.userId = "newer", .monId = 987654}};
    EnterYard();
    ASSERT_EQ(Followers().size(), 2);

    WalkTo({22, 20});
    Wait(3);
    for (const Ref<SubPlayer>& follower : Followers()) EXPECT_LE(Gap(follower), 3);
    // After a jump the followers must close the gap to 0, not just to the 3 cells allowed after a
    // walk.
    Hero().movementController()->Teleport(2, 2);
    Wait(2);
    for (const Ref<SubPlayer>& follower : Followers()) EXPECT_EQ(Gap(follower), 0);

    Hero().Reload();
    EXPECT_EQ(Party().friendList.at("mint")->Get<SubPlayer>()->charparam()->lv, 30);
}

TEST_F(PartyTest, OverlappingRunsMakeOnePetAndUnmarkingRemovesIt) {
    EnterYard();
    Owned().EquipPet(kSecondCharacter);
    // Started twice with no wait between, so the second run begins before any game time has passed
    // for the first; together they may make only one pet.
    Party().CreateSubPlayer_();
    Party().CreateSubPlayer_();
    Wait(1);
    ASSERT_EQ(Followers().size(), 1);
    EXPECT_LT(Gap(Followers().front()), 1.5f);

    // EquipPet toggles: a second call for the same character takes the mark off, and the next run
    // then removes the pet.
    Owned().EquipPet(kSecondCharacter);
    Party().CreateSubPlayer_();
    Wait(0.1f);
    EXPECT_THAT(Followers(), testing::IsEmpty());
}

TEST_F(PartyTest, AShadowCloneIsDrawnLikeItsPetForEightSeconds) {
    ReachLobby();
    Owned().EquipPet(kSecondCharacter);
    EnterYard();
    const Ref<SubPlayer> pet = Party().Pets().at(0);
    const Ref<SubPlayer> clone = pet->object().Clone(Party().object())->Get<SubPlayer>();
    clone->StartShadow();
    Wait(7.5f);
    EXPECT_EQ(clone->spriteManager->sprHead->sprite, pet->spriteManager->sprObj[0]);
    // 7.5 and 1 seconds make 8.5, past the clone's eight; its Ref turns false once the object is
    // destroyed.
    Wait(1);
    EXPECT_FALSE(clone);
}

TEST_F(PartyTest, ASwappedMainCharacterStandsWhereTheOldOneDid) {
    EnterYard();
    WalkTo({18, 12});
    Owned().EquipCharacter(kSecondCharacter);
    // Read before the Destroy below, as the position comes from the object that is about to go.
    Party().overridePosi = Hero().object().position();
    Hero().object().Destroy();
    Party().StartRoutine(Party().DoCreatePlayer());
    Wait(1);
    EXPECT_EQ(Hero().object().position(), Vec3(18, 12, 0));
    EXPECT_EQ(Hero().spriteManager->monId, 7);
    WalkTo({20, 12});
    Play("expect x == 20");
}

TEST_F(PartyTest, ATownShowsAtMostSixteenOtherPlayersAndSkipsBrokenRecords) {
    ReachLobby();
    std::vector<TFriendData>& seen = PlayingDataSaveManager::Instance()->friendData.friendData;
    const auto add = [&](const std::string& id, PlayerOnlineData::Character character, int map = 1001) {
        const PlayerOnlineData snapshot{.characters = {character}, .userData = {.userId = id}};
        seen.push_back({map, id, EncodeBase64(ToJson(snapshot))});
    };
    // Of these six records only mint may appear: the others cannot be decoded, have no marked
    // character, name an unknown monster, lie on map 1002 or belong to the player.
    seen = {{1001, "damaged", "???"}};
    add("resting", {.monsterId = 4});
    add("unknown", {.monsterId = 987654, .isEquip = 1});
    add("elsewhere", {.monsterId = 4, .isEquip = 1}, 1002);
    add(Owned().GetCurrentUserData()->userId, {.monsterId = 4, .isEquip = 1});
    add("mint", {.monsterId = 4, .isEquip = 1});
    EnterYard();
    ASSERT_EQ(Object::FindComponents<NPCPlayer>().size(), 1);
    EXPECT_TRUE(Object::FindComponent<CharacterAnimation4LegFriend>()->sprHead->sprite);

    // With mint these make 21 candidates, so it is the limit of 16 that decides the count.
    for (int i = 0; i < 20; ++i) add(std::to_string(i), {.monsterId = 7, .isEquip = 1});
    Enter(MAPENUM::PUD_TOWN_1001);
    EXPECT_EQ(Object::FindComponents<NPCPlayer>().size(), 16);
}

}  // namespace
}  // namespace gf
