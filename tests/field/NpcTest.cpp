/*
 * Checks what an NPC says and how a friend NPC takes its looks from another player's online
 * snapshot. The friend tests give the snapshot to the spawned NPC first and run frames afterwards,
 * in which the NPC turns it into a record and sprites. Language and map size are static fields of
 * Define, shared by the whole program, so the tests set them before relying on them.
 */
#include "core/Define.h"
#include "core/ExClass.h"
#include "data/save/TFriedDataLocal.h"
#include "engine/draw/SpriteRenderer.h"
#include "field/npc/NPCPlayer.h"
#include "online/web/PlayerOnlineData.h"
#include "support/AssetServices.h"
#include "support/DatabaseTest.h"

namespace gf {
namespace {

using NpcTest = DatabaseTest;

TEST_F(NpcTest, ALineFollowsTheLanguage) {
    NPCData step;
    EXPECT_EQ(step.talkString(), "");
    step.talkEnumName = "ui_npc_puddingtown";
    Define::CURRENT_LANG = LANGUAGE::ENG;
    EXPECT_EQ(step.talkString(), "Pudding Town");
    Define::CURRENT_LANG = LANGUAGE::JPN;
    EXPECT_EQ(step.talkString(), "プリンタウン");
}

TEST_F(NpcTest, AFriendTakesItsMainCharacterAndLastKnownGearFromTheSnapshot) {
    MakeLaunchObjectWithAssets();
    Define::MAPSIZE = 20;
    const Ref<NPCPlayer> npc = Spawn("{include: shared/character/friend, active: true}")->Get<NPCPlayer>();
    // Kept to show at the end that the friend's record went into an NPCData of this NPC's own and
    // not into the authored one.
    const std::shared_ptr<NPCData> authored = npc->npcData;
    npc->friendOnlineData = std::make_shared<PlayerOnlineData>(PlayerOnlineData{
        .characters = {{.monsterId = 4}, {.monsterId = 7, .VIT = 12, .level = 30, .isEquip = 1}},
        .equipments = {{1}, {101}, {2}, {987654}},
        .userData = {.userName = "Mint"},
    });
    RunFrames();

    const TFriedDataLocal& record = *npc->npcData->friendData;
    EXPECT_EQ(std::tuple(record.name, record.monId, record.Vit, record.level), std::tuple("Mint", 7, 12, 30));
    // Id 2, listed after 1, is the one that ends up as the weapon; the unknown id 987654 changes
    // none of these slots, and the shield stays 0.
    EXPECT_EQ(std::tuple(record.weaponId, record.headId, record.shieldId), std::tuple(2, 101, 0));
    EXPECT_FALSE(authored->friendData);
}

TEST_F(NpcTest, AFriendWithoutAKnownMainCharacterStandsUndressed) {
    MakeLaunchObjectWithAssets();
    Define::MAPSIZE = 20;
    // Neither case yields a main character: the first marks none with isEquip, the second marks
    // one with an unknown monsterId.
    const std::vector<PlayerOnlineData::Character> cases[] = {{{.monsterId = 4}},
                                                              {{.monsterId = 987654, .isEquip = 1}}};
    for (const auto& characters : cases) {
        const Ref<Object> friendNpc = Spawn("{include: shared/character/friend, active: true}");
        friendNpc->Get<NPCPlayer>()->friendOnlineData =
            std::make_shared<PlayerOnlineData>(PlayerOnlineData{.characters = characters});
        RunFrames();
        EXPECT_FALSE(ExClass::Parts(friendNpc)->Get<SpriteRenderer>("head_sp")->sprite);
        EXPECT_TRUE(friendNpc->Get<NPCPlayer>()->emo);
    }
}

}  // namespace
}  // namespace gf
