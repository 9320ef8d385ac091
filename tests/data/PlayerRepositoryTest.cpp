/*
 * Exercises the player's own data through Owned(): wallet, items, characters, cards and equipment,
 * and then the progress of missions. The fixture loads one small world of master tables and a
 * starting player, and a test replaces single tables where it needs another state. Most tests run
 * a chain of operations on the same rows, so each expectation depends on the calls before it, and
 * row ids follow from the order in which things were obtained. A separate test breaks the writes
 * to one table at a time and demands that nothing changes.
 */
#include <fmt/format.h>

#include "data/player/DbHelperPlayer.h"
#include "data/player/DbHelperPlayer2.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/device/Device.h"
#include "online/InternetStatus.h"
#include "support/DatabaseTest.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kIntMax = std::numeric_limits<int>::max();
// Ids from the MItems table below; the egg hatches monster 2, the one in its charId.
constexpr int kPotion = 1, kEgg = 10002;

class PlayerRepository : public DatabaseTest {
protected:
    PlayerRepository() {
        SetTable("MItems",
                 "itemId,type,charId\n1,POTION,\n10002,EGG,2\n50011,MATERIAL,\n50013,MATERIAL,\n60000,MATERIAL,");
        SetTable("MMonsters",
                 "id,rank,def,passiveSkillId1,passiveSkillId2,passiveSkillId3,passiveAbilityGroupIdList\n"
                 "1,4,0,1,2,3,1\n2,1,6,,,,\"1,1\"\n3,1,0,,,,1");
        SetTable("MPassiveSkills", "id,price\n1,0\n2,0\n3,0\n7,3");
        SetTable("MPassiveAbilitys", "groupId,passiveType,passiveValue\n1,atkPlus,2.5");
        SetTable("MCards", "id,type,rank,maxRebirth,activeSkillId\n1,DECK1,3,0,1\n2,DECK2,1,3,");
        SetTable("MActiveSkills", "id,sp\n1,10");
        SetTable("MEquipments", "id,equipmentId,type,rank\n1,1,WEAPON,1\n2,2,ACCESSORY,1");
        // The wallet starts with 100,000 coins, 20 paid gems and 4 free ones, which the sums in
        // the tests build on.
        SetTable("TWallets", "id,coin,payGem,freeGem\n1,100000,20,4");
        SetTable("TPlayerCharacters", "id,baseMonsterId,level,isEquip,statusPoint\n1,1,1,1,3");
        for (const char* table : {"TPlayerItems", "TPlayerCards", "TPlayerEquipments"}) SetTable(table, "");
    }

    // Returns the ids of the player's own rows, which differ from the ids of the master records
    // they point to.
    template <class View>
    static std::vector<int> Ids(const Rows<View>& views) {
        std::vector<int> ids;
        for (const auto& view : views) ids.push_back(view->GetTPlayerDataID());
        return ids;
    }

    // The isEquip values in row order: 1 is the main character, 2 a pet and 0 one outside the
    // party.
    static std::vector<int> Roles() {
        std::vector<int> roles;
        for (const auto& view : Owned().GetAllPlayerData()) roles.push_back(view->tPlayerCharacter->isEquip);
        return roles;
    }

    // A stack that does not exist counts as 0, so an emptied stack and a missing one look the
    // same.
    static int Pieces(int itemId) {
        const auto stack = Owned().LeftItem(itemId);
        return stack ? stack->tPlayerData->count.value() : 0;
    }

    // Reads the row again and returns a copy, so a check sees the stored state and not an object
    // that an operation changed in memory. The character must exist.
    static TPlayerCharacter Character(int id) { return *Owned().GetPlayerData(id)->tPlayerCharacter; }
};

TEST_F(PlayerRepository, ANewUserIsNamelessWithTwoKeysAndGrowsToFourPets) {
    const TUserData user = *Owned().GetCurrentUserData();
    EXPECT_EQ(user.userName, "");
    EXPECT_EQ(user.userKey.size(), 32u);
    EXPECT_NE(user.userKey, user.userId);
    // Two more slots are granted and the third request is refused, which leaves the limit at 4.
    for (const bool grows : {true, true, false}) EXPECT_EQ(Owned().PlusPetSlot(), grows);
    EXPECT_EQ(Owned().GetCurrentUserData()->maxPet, 4);
}

TEST_F(PlayerRepository, CoinsNeverGoBelowZeroOrWrap) {
    const struct {
        int before, spent, after;
        // Spending a negative amount adds coins. 2,000,000,000 + 500,000,000 would not fit an int,
        // so the sum is held at 2,100,000,000. Too small a balance is refused and stays as it was.
        bool done;
    } cases[] = {{499, 500, 499, false}, {500, 500, 0, true}, {2'000'000'000, -500'000'000, 2'100'000'000, true}};
    for (const auto& c : cases) {
        SetTable("TWallets", fmt::format("id,coin\n1,{}", c.before));
        EXPECT_EQ(Owned().UseCoin(kWalletId, c.spent), c.done);
        EXPECT_EQ(Owned().GetWallet()->coin, c.after);
    }
}

TEST_F(PlayerRepository, FreeGemsGoFirstAndGemsCreateAMissingWallet) {
    // The 4 free gems go first and the other 6 are taken from the 20 paid ones, which leaves 14.
    EXPECT_TRUE(Owned().UseGem(10));
    EXPECT_EQ(Owned().GetWallet()->freeGem, 0);
    EXPECT_EQ(Owned().GetWallet()->payGem, 14);

    SetTable("TWallets", "");
    // Without a wallet a coin change fails, even one that would add coins. A gem gain creates the
    // wallet instead. Two gains of 2,000,000,000 free gems stop at the largest int, and so does
    // the total with the paid ones.
    EXPECT_FALSE(Owned().UseCoin(kWalletId, -5));
    for (const bool isFree : {true, true, false}) EXPECT_TRUE(Owned().GetGem(2'000'000'000, isFree));
    EXPECT_EQ(Owned().GetWallet()->freeGem, kIntMax);
    EXPECT_EQ(Owned().GetWallet()->AllGem(), kIntMax);
}

// Two gains of 3 share one stack of 6, so using 7 is refused, and 2 and then 4 empty it. The
// emptied stack's row is gone, and the next one gets a higher id, so an old id cannot point to a
// new stack. An unknown item gives 0, and a full stack stays at the largest int.
TEST_F(PlayerRepository, ItemsStackAndAnEmptiedStacksIdIsNeverReused) {
    const int stack = Owned().GetItem(kPotion, 3, false);
    EXPECT_EQ(Owned().GetItem(kPotion, 3, false), stack);
    EXPECT_FALSE(Owned().UseItem(stack, 7));
    EXPECT_TRUE(Owned().UseItem(stack, 2));
    EXPECT_EQ(Pieces(kPotion), 4);
    EXPECT_TRUE(Owned().UseItem(stack, 4));
    EXPECT_EQ(Owned().GetItem(404, 1, false), 0);
    EXPECT_THAT(Owned().GetAllItem(), IsEmpty());

    EXPECT_GT(Owned().GetItem(kPotion, kIntMax, false), stack);
    Owned().GetItem(kPotion, 1, false);
    EXPECT_EQ(Pieces(kPotion), kIntMax);
}

TEST_F(PlayerRepository, EggsWaitInRowsOfTheirOwnOrHatchAtOnce) {
    // GetItem looks up the EggOn setting, so the save manager has to exist before the first egg
    // arrives.
    const auto saves = Object::Create("launch")->Add<PlayingDataSaveManager>();
    saves->pData.EggOn = false;
    Owned().GetItem(kEgg, 1, false);
    Owned().GetItem(kEgg, 1, false);

    // The last argument hatches the egg at once, and the result is then the id of a character, not
    // of an item row. The defence of 6 comes from monster 2 in the master table.
    const int hatched = Owned().GetItem(kEgg, 1, false, true);
    const TPlayerCharacter fresh = Character(hatched);
    EXPECT_THAT(
        (std::vector<int>{fresh.baseMonsterId, fresh.level, fresh.def, fresh.Vit, fresh.Luk, fresh.statusPoint}),
        ElementsAre(2, 1, 6, 20, 1, 50));

    // With the setting on, an egg hatches without the argument. As monster 2 is already owned, the
    // same character comes back with one rebirth more instead of a second row, and the two eggs in
    // stock are left alone.
    saves->pData.EggOn = true;
    EXPECT_EQ(Owned().GetItem(kEgg, 1, false), hatched);
    EXPECT_EQ(Character(hatched).reborn, 1);
    EXPECT_EQ(Owned().CountStockItem(kEgg), 2);
    EXPECT_FALSE(Owned().GetCharacter(404));
}

TEST_F(PlayerRepository, ThePartyKeepsOneMainCharacterAndItsPetLimit) {
    SetTable("TPlayerCharacters", "id,baseMonsterId,isEquip,level\n1,1,1,5\n2,2,2,8\n3,3,2,1\n4,3,0,1");
    EXPECT_EQ(Owned().GetCurrentEquippingPlayerLevel(), 5);
    // Group 1 gives 2.5 each time it is listed: once for monster 1, twice for monster 2 and once
    // for monster 3. That makes 10; character 4 is outside the party and adds nothing.
    EXPECT_EQ(Owned().GetPartySumPassive()->GetValue(PASSIVE_TYPE::atkPlus), 10);
    // The limit is two pets, so the first one, character 2, makes room for character 4.
    EXPECT_TRUE(Owned().EquipPet(4));
    EXPECT_THAT(Roles(), ElementsAre(1, 0, 2, 2));
    // Equipping a pet again takes it off, and false then means that it is no longer in the party.
    // The other three calls are refusals: the main character cannot become a pet, 404 does not
    // exist, and a pet cannot be deleted.
    EXPECT_FALSE(Owned().EquipPet(4));
    EXPECT_FALSE(Owned().EquipPet(1));
    EXPECT_FALSE(Owned().EquipCharacter(404));
    EXPECT_FALSE(Owned().DeleteCharacter(3));
    EXPECT_THAT(Roles(), ElementsAre(1, 0, 2, 0));

    // Once character 2 leads, character 1 is out of the party and can be deleted.
    EXPECT_TRUE(Owned().EquipCharacter(2));
    EXPECT_EQ(Owned().GetCurrentEquippingPlayerLevel(), 8);
    EXPECT_TRUE(Owned().DeleteCharacter(1));
    EXPECT_TRUE(Owned().EquipCharacter(4));
    // Of the three characters left, the reset puts the first in the lead and frees the others.
    EXPECT_TRUE(Owned().ResetData());
    EXPECT_THAT(Roles(), ElementsAre(1, 0, 0));
}

TEST_F(PlayerRepository, PointsAreSpentWithinTheirCapsAndOnlyTheTopLevelIsReborn) {
    // Str is one short of its cap of 2,100,000,000, and level 499 is one short of the level that a
    // rebirth needs.
    SetTable("TPlayerCharacters", "id,baseMonsterId,level,exp,statusPoint,Str\n1,1,499,9,6,2099999999\n2,2,500,9,0,77");
    const auto row = Owned().GetPlayerData(1)->tPlayerCharacter;
    // All five points are spent although Str reaches its cap after one. The passed row is updated
    // too, so 1 point is left and asking for 2 is refused.
    EXPECT_TRUE(Owned().AddTPlayerStatusData(row, 5, STATUS_POINT::STR));
    EXPECT_FALSE(Owned().AddTPlayerStatusData(row, 2, STATUS_POINT::LUK));
    EXPECT_EQ(row->statusPoint, 1);
    EXPECT_EQ(Character(1).Str, 2'100'000'000);
    EXPECT_TRUE(Owned().AddStatusPointByTplayerID(1, kIntMax));
    EXPECT_EQ(Character(1).statusPoint, kIntMax);

    EXPECT_FALSE(Owned().RebirthCharacter(1));
    EXPECT_TRUE(Owned().RebirthCharacter(2));
    // A rebirth resets level and experience but keeps the points already spent.
    EXPECT_THAT((std::vector<int>{Character(2).level, Character(2).exp, Character(2).Str}), ElementsAre(1, 0, 77));
}

// The screen's copy still says level 7 with 5 points, while the stored row has moved on to level 8
// with 15. Spending 5 must start from the stored row, which gives 15 - 5 = 10. Writing the old
// copy back would undo the level.
TEST_F(PlayerRepository, SpendingPointsFromAnOldCopyKeepsALevelGainedSince) {
    SetTable("TPlayerCharacters", "id,baseMonsterId,level,statusPoint\n1,1,7,5");
    const auto shown = Owned().GetPlayerData(1)->tPlayerCharacter;
    TPlayerCharacter grown = *shown;
    grown.level = 8;
    grown.statusPoint = 15;
    ASSERT_TRUE(grown.SaveToPlayerDB());

    EXPECT_TRUE(Owned().AddTPlayerStatusData(shown, 5, STATUS_POINT::STR));
    EXPECT_EQ(Character(1).level, 8);
    EXPECT_EQ(Character(1).statusPoint, 10);
}

TEST_F(PlayerRepository, AnExtraSkillIsPaidForOnlyWhenItIsStored) {
    Owned().GetItem(60000, 5, false);
    // In order: a slot past the last one, a negative slot, an unknown character, an unknown skill
    // and a skill with a price of 0. The slots run from 0 to 5. That none of these costs anything
    // shows in the 2 pieces left below.
    const std::array<int, 3> refused[] = {{1, 7, 6}, {1, 7, -1}, {404, 7, 0}, {1, 404, 0}, {1, 1, 0}};
    for (const auto& [character, passive, slot] : refused)
        EXPECT_FALSE(Owned().BuyExtraSkill(character, passive, slot));
    // Skill 7 costs 3 pieces of item 60000, so 5 become 2 and a second purchase is refused.
    EXPECT_TRUE(Owned().BuyExtraSkill(1, 7, 2));
    EXPECT_FALSE(Owned().BuyExtraSkill(1, 7, 3));
    EXPECT_EQ(Pieces(60000), 2);
    EXPECT_EQ(Character(1).additionalValue1, R"({"passiveSkillIdList":[0,0,7,0,0,0]})");
    // The second call finds the slot already empty.
    for (const bool done : {true, false}) EXPECT_EQ(Owned().DeleteExtraSkill(1, 2), done);
}

// After nine rebirths the third skill is still closed. It is left out of the normal list and
// appears with level 10 just when all are asked for. The bought skill 7 comes last, with level and
// rank 0, and the 0 before it in the stored list is an empty slot that is skipped.
TEST_F(PlayerRepository, RebirthsOpenThePassiveSlots) {
    SetTable("TPlayerCharacters", R"(id,baseMonsterId,reborn,additionalValue1
1,1,9,"{""passiveSkillIdList"":[0,7]}")");
    const auto skills = [](bool showAll) {
        std::vector<std::array<int, 3>> idLevelAndRank;
        for (const auto& view : Owned().GetCharacterPassiveSkill(*Owned().GetPlayerData(1), showAll)) {
            idLevelAndRank.push_back({view->passiveSkill->id, view->GetLevel(), view->overrideRank});
        }
        return idLevelAndRank;
    };
    using Skills = std::vector<std::array<int, 3>>;
    EXPECT_EQ(skills(false), (Skills{{1, 9, 1}, {2, 9, 1}, {7, 0, 0}}));
    EXPECT_EQ(skills(true), (Skills{{1, 9, 1}, {2, 9, 1}, {3, 10, 1}, {7, 0, 0}}));
}

TEST_F(PlayerRepository, AFullDeckOrSlotLosesItsFirstMember) {
    // Row ids follow the order of the calls: row 1 is a DECK2 card and rows 2 to 5 are DECK1
    // cards. The fourth DECK1 card pushes out row 2, while row 1 has a deck of its own. Card 404
    // is unknown and creates no row.
    for (const int cardId : {2, 1, 1, 1, 1, 404}) Owned().EquipCard(Owned().GetCard(cardId, false), true);
    EXPECT_THAT(Ids(Owned().GetEquippingSkill()), ElementsAre(1, 3, 4, 5));
    EXPECT_EQ(Owned().GetAllCard().size(), 5u);
    Owned().EquipCard(5, true);
    EXPECT_THAT(Ids(Owned().GetEquippingSkill()), ElementsAre(1, 3, 4, 5)) << "it was in the deck already";

    SetTable("TPlayerEquipments", "id,equipmentId,isEquip\n1,404,1");
    // New rows get the ids 2 to 6. The second weapon, 5, replaces 2, and the third accessory, 6,
    // pushes out 3, as there is one place for a weapon and two for accessories. Row 1 has no
    // master record and is left alone.
    for (const int equipmentId : {1, 2, 2, 1, 2}) Owned().Equip(Owned().GetEquipment(equipmentId, false), false);
    EXPECT_THAT(Ids(Owned().GetEquippingEquipment()), ElementsAre(1, 4, 5, 6));
    // Equipping a worn piece takes it off, unlike a card, which stays in its deck.
    Owned().Equip(4, false);
    EXPECT_THAT(Ids(Owned().GetEquippingEquipment()), ElementsAre(1, 5, 6));
    Owned().DeleteEquipment(5);
    EXPECT_THAT(Ids(Owned().GetEquippingEquipment()), ElementsAre(1, 6));
    EXPECT_EQ(Owned().GetEquipment(404, false), 0);
}

TEST_F(PlayerRepository, ASkillsCostGrowsWithLevelAndRankUpsWithoutWrapping) {
    SetTable("TPlayerCards", "id,cardId,level,reborn\n1,1,2,1\n2,1,10,2000000000\n3,2,10,3");
    EXPECT_EQ(Owned().GetAllCard()[0]->ActiveSkillSp(), 44);
    Owned().CardLevelUp(1);
    const Rows<SkillData> cards = Owned().GetAllCard();
    EXPECT_EQ(cards[0]->ActiveSkillSp(), 74);
    EXPECT_EQ(cards[1]->ActiveSkillSp(), kIntMax);
    // Card 2 has no active skill, so it costs nothing.
    EXPECT_EQ(cards[2]->ActiveSkillSp(), 0);
    // Just the second card can rank up: it is at level 10, and a maxRebirth of 0 sets no limit.
    // The first is at level 3, and the third has reached its limit of 3.
    for (const auto& card : cards) EXPECT_EQ(card->tPlayerData->IsRankUpAble(), card == cards[1]);
}

TEST_F(PlayerRepository, ARankUpAddsTheMaterialsRanksUpToTheLimit) {
    SetTable("TPlayerCards", "id,cardId,level,reborn\n1,1,10,2\n2,1,0,1\n3,2,10,2\n4,2,0,1");
    SetTable("TPlayerEquipments", "id,equipmentId,level,reborn\n1,1,10,1\n2,1,0,0");
    EXPECT_FALSE(Owned().CardRankup(1, 2)) << "no rank-up item";
    SetTable("TPlayerItems", "itemId,count\n50013,3\n50011,1");
    for (const auto& [base, material] : {std::pair(1, 1), {1, 404}, {404, 1}}) {
        EXPECT_FALSE(Owned().CardRankup(base, material));
    }

    // The base gains the material's rebirths plus one: 2 + 1 + 1 = 4 for card 1. The same sum for
    // card 3 is held at its limit of 3, and the piece gets 1 + 0 + 1 = 2. The materials are used
    // up, and the base falls back to level 0.
    EXPECT_TRUE(Owned().CardRankup(1, 2));
    EXPECT_TRUE(Owned().CardRankup(3, 4));
    EXPECT_TRUE(Owned().EquipmentRankup(1, 2));
    EXPECT_FALSE(Owned().CardRankup(1, 3)) << "75,000 coins";
    const Rows<SkillData> cards = Owned().GetAllCard();
    ASSERT_THAT(Ids(cards), ElementsAre(1, 3));
    EXPECT_THAT((std::vector{cards[0]->GetReborn(), cards[0]->GetLevel(), cards[1]->GetReborn()}),
                ElementsAre(4, 0, 3));
    EXPECT_EQ(Owned().GetAllEquipment().back()->GetReborn(), 2);
    // The three rank-ups cost 70,000 coins together, so 30,000 are left.
    EXPECT_EQ(Owned().GetWallet()->coin, 100'000 - 45'000 - 15'000 - 10'000);
    EXPECT_EQ(Pieces(50013), 1);
}

TEST_F(PlayerRepository, AFailedWriteIsReportedAndChangesNothing) {
    // Takes a snapshot of the wallet and of the rows of all four collections, so a partial change
    // in a table other than the broken one is noticed as well.
    const auto everything = [] {
        Value all;
        all.Append(ToValue(Owned().GetWallet()));
        for (const auto& view : Owned().GetAllItem()) all.Append(ToValue(view->tPlayerData));
        for (const auto& view : Owned().GetAllPlayerData()) all.Append(ToValue(view->tPlayerCharacter));
        for (const auto& view : Owned().GetAllCard()) all.Append(ToValue(view->tPlayerData));
        for (const auto& view : Owned().GetAllEquipment()) all.Append(ToValue(view->tPlayerData));
        return all;
    };
    // Each entry pairs the table that refuses writes with an operation that needs it. Operations
    // that touch several tables appear once for each of two, so the part already done must be
    // undone whichever write fails. UseItem runs with 1 and with the full 5, because using part of
    // a stack and emptying it take different paths.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"TWallets", [] { return Owned().UseGem(1); }},
        {"TWallets", [] { return Owned().CardRankup(1, 2); }},
        {"TPlayerCards", [] { return Owned().CardRankup(1, 2); }},
        {"TPlayerCards", [] { return Owned().EquipCard(1, true); }},
        {"TPlayerEquipments", [] { return Owned().Equip(1, false); }},
        {"TPlayerItems", [] { return Owned().UseItem(1, 1) != nullptr; }},
        {"TPlayerItems", [] { return Owned().UseItem(1, 5) != nullptr; }},
        {"TPlayerItems", [] { return Owned().GetItem(kPotion, 1, false); }},
        {"TPlayerItems", [] { return Owned().BuyExtraSkill(1, 7, 1); }},
        {"TPlayerCharacters", [] { return Owned().BuyExtraSkill(1, 7, 1); }},
        {"TPlayerCharacters", [] { return Owned().DeleteExtraSkill(1, 0); }},
        {"TPlayerCharacters", [] { return Owned().GetItem(kEgg, 1, false, true); }},
        {"TPlayerCharacters", [] { return Owned().AddStatusPointByTplayerID(1, 1); }},
        {"TPlayerCharacters", [] { return Owned().RebirthCharacter(1); }},
    };
    int number = 0;
    for (const auto& [table, operation] : cases) {
        SCOPED_TRACE(++number);
        SetTable("TWallets", "id,coin,freeGem\n1,100000,4");
        SetTable("TPlayerItems", "itemId,count\n1,5\n50013,1\n60000,9");
        SetTable("TPlayerCards", "cardId\n1\n1");
        SetTable("TPlayerEquipments", "equipmentId\n1");
        SetTable("TPlayerCharacters", "baseMonsterId,level\n1,500");
        // Fills slot 0 so that DeleteExtraSkill has something to remove. It costs 3 of the 9
        // pieces and leaves enough for the purchases under test. It has to come before the writes
        // are broken.
        Owned().BuyExtraSkill(1, 7, 0);
        const Value before = everything();
        BreakWritesTo(table);
        EXPECT_FALSE(operation());
        EXPECT_EQ(everything(), before);
        // The logged error shows that the operation got as far as the write and was not turned
        // down by an earlier check.
        EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty()));
    }
}

using MissionProgress = DatabaseTest;

TEST_F(MissionProgress, TheTowerStartsAgainWhenFridayEndsByTheTrustedClock) {
    // The updateDate is the moment at which the tower's progress ends: midnight after Friday, 3
    // May 2030.
    SetTable("TUserMissions", "missionId,progress,receiveItemProgress,updateDate\n1,9,8,2030/05/04 00:00:00");
    DbHelperPlayer2& missions = *DbHelperPlayer2::Instance();
    Device::SetNetworkReachable(false);
    const auto clock = Object::Create("launch")->Add<InternetStatus>();
    // The device claims a date long past the end, but with no network there is no trusted time,
    // and the progress must stay.
    DateTime::SetClock([] { return DateTime(2031, 1, 1); });
    EXPECT_EQ(missions.GetTowerTUserMission(1)->progress, 9) << "The device's clock does not count";
    DateTime::SetClock({});
    Device::SetNetworkReachable(true);

    clock->Trust(DateTime(2030, 5, 3, 23, 59));
    EXPECT_EQ(missions.GetTowerTUserMission(1)->progress, 9);
    // Asking for an unknown mission creates its row, dated to the coming midnight after Friday.
    EXPECT_EQ(missions.GetTUserMission(2)->updateDate, "2030-05-04 00:00:00");

    clock->Trust(DateTime(2030, 5, 4));
    // The plain read comes first because it leaves an expired row as it is; the tower read after
    // it resets the row, stores it and moves the date on by a week.
    EXPECT_EQ(missions.GetTUserMission(1)->progress, 9);
    EXPECT_EQ(missions.GetTowerTUserMission(1)->progress, 0);
    const auto stored = missions.GetTUserMissionList().front();
    EXPECT_EQ(stored->receiveItemProgress, 0);
    EXPECT_EQ(stored->UpdateDate(), DateTime(2030, 5, 11));

    missions.DeleteTUserMission(1);
    // The row left over is that of mission 2, created by the read above.
    EXPECT_EQ(missions.GetTUserMissionList().size(), 1u);
}

// A mission without a requireCount shows no count: BEEN_TO_MAP is complete from 1, HAS_ITEM stays
// blank even at 5, and so does a mission without a master row.
TEST_F(MissionProgress, ReadsAsACountUntilItIsComplete) {
    SetTable("MMissions", "missionId,type,requireCount\n1,KILL_MONSTER,30\n2,BEEN_TO_MAP,\n3,HAS_ITEM,");
    const char* complete = "<color=yellow>Complete</color>";
    const std::tuple<int, int, std::string> cases[] = {{1, 29, "29/30"}, {1, 30, complete}, {2, 0, ""},
                                                       {2, 1, complete}, {3, 5, ""},        {404, 5, ""}};
    for (const auto& [missionId, progress, text] : cases) {
        TUserMission row;
        row.missionId = missionId;
        row.progress = progress;
        EXPECT_EQ(row.ProgressString(), text);
    }
}

}  // namespace
}  // namespace gf
