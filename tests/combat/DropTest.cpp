/*
 * Checks how rewards reach the player on a running field. A reward pushed on ItemGenerate's queue
 * turns into ItemParameter objects on the ground; the tests count these, fetch them with tap
 * scripts and compare wallet and inventory with values read beforehand. Prize boxes are rolled
 * directly under a rigged random source, while boxes and traps laid near the player are watched in
 * the scene.
 */
#include <fmt/format.h>

#include "combat/drop/DropSkillOnWalkManager.h"
#include "combat/drop/ItemGenerate.h"
#include "combat/drop/ItemParameter.h"
#include "combat/drop/box/DropItemBase.h"
#include "core/GameMainController.h"
#include "data/master/MCard.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/SkillData.h"
#include "data/player/TWallet.h"
#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "field/actor/Player.h"
#include "field/movement/MovementController.h"
#include "rules/bonus/EquipSkillData.h"
#include "rules/bonus/PartySkillData.h"
#include "rules/boost/Products.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

class FieldDrops : public FieldTest {
protected:
    // Runs even when an ASSERT leaves the test early, so a rule set with Rig does not carry over
    // into the next test.
    ~FieldDrops() override { GameRandom().Rig({}); }

    static std::vector<Ref<ItemParameter>> Lying() { return Object::FindComponents<ItemParameter>(); }
    static int Coins() { return Owned().GetWallet()->coin; }

    void Drop(ItemParameterMsg reward, Cell cell) {
        ItemGenerate::Instance()->itemGenQueue.push({std::move(reward), cell.x, cell.y});
        Wait(0.3f);
    }
    void FetchNearest() { Play("tapnearest drops\nwait 2"); }
};

TEST_F(FieldDrops, EachRewardFallsNearItsCellAndIsPickedUp) {
    EnterYard();
    const size_t equipment = Owned().GetAllEquipment().size(), cards = Owned().GetAllCard().size();
    const int coins = Coins();
    // Two of the six parts are null and must lay nothing, which leaves the four drops counted
    // below.
    Drop({.equipmentList = {nullptr, MEquipment::Get(1)},
          .card = MCard::Get(1),
          .coin = 150,
          .itemList = {MItem::Get(5), nullptr}},
         {15, 20});
    ASSERT_EQ(Lying().size(), 4u);
    for (const auto& drop : Lying()) {
        EXPECT_NEAR(drop->object().position().x, 15, 0.8f);
        EXPECT_NEAR(drop->object().position().y, 20, 0.8f);
    }
    // The bound of four keeps a drop that can't be picked up from looping forever; the next
    // expectation then fails instead.
    for (int i = 0; i < 4 && !Lying().empty(); ++i) FetchNearest();
    Play("expect drops == 0");
    EXPECT_EQ(Owned().GetAllEquipment().size(), equipment + 1);
    EXPECT_EQ(Owned().GetAllCard().size(), cards + 1);
    EXPECT_TRUE(Owned().LeftItem(5));
    EXPECT_EQ(Coins(), coins + 150);
}

// A level-1 monster's coins are often a single one.
TEST_F(FieldDrops, ASingleCoinIsPickedUpToo) {
    EnterYard();
    const int coins = Coins();
    Drop({.coin = 1}, {15, 18});
    FetchNearest();
    Play("expect drops == 0");
    EXPECT_EQ(Coins(), coins + 1);
}

TEST_F(FieldDrops, APartyReportLaysWhatItNamesAndPassesOverTheRest) {
    EnterYard();
    // Of the seven entries between the bars, three become drops. The others, such as the bare x
    // without a colon, are skipped.
    ItemGenerate::Instance()->QueueReported("3:1|2:999999|4:1|9:9|2:5|4:2|x", {15, 20});
    Wait(0.3f);
    EXPECT_EQ(Lying().size(), 3u);
    Drop({.coin = 10, .itemList = {MItem::Get(999999)}}, {15, 20});
    EXPECT_EQ(Lying().size(), 4u);
}

TEST_F(FieldDrops, CoinsUnderAHeldFingerPayOnceAndDoubleWithTheBoost) {
    EnterYard();
    NonProductGoldPlus::Instance()->ActivateAfterAds();
    const int coins = Coins();
    Drop({.coin = 500}, {15, 15});
    const Vec2 onScreen = Camera::Main()->ToScreen(Lying().at(0)->object().position());
    // ToScreen and the script count y from opposite edges, hence the subtraction. The finger stays
    // down for a second so that a repeated payout would show: 500 coins doubled are 1000, paid
    // twice they would be 2000.
    Play(fmt::format("down {} {}\nwait 1\nup", onScreen.x, Screen::kHeight - onScreen.y));
    EXPECT_EQ(Coins(), coins + 1000);
}

TEST_F(FieldDrops, AFullInventoryTakesOneMoreAndLeavesTheRestToExpire) {
    EnterYard();
    while (Owned().GetAllEquipment().size() < 300) Owned().GetEquipment(1, false);
    Drop({.equipmentList = {MEquipment::Get(1), MEquipment::Get(1)}}, {15, 18});
    FetchNearest();
    FetchNearest();
    EXPECT_EQ(Owned().GetAllEquipment().size(), 301u);
    // Drop and the two fetches took about 4 seconds, so the leftover still lies there after some
    // 58 seconds and has to vanish within the next 4.
    Play("wait 54\nexpect drops == 1\nexpect drops == 0 4");
}

TEST_F(FieldDrops, BoxesRollEachPrizeOnItsOwn) {
    const auto ids = [](const ItemParameterMsg& reward) {
        std::vector<int> found;
        for (const auto& item : reward.itemList) found.push_back(item ? int{item->itemId} : 0);
        return found;
    };
    ReachLobby();
    GameRandom().Rig([](double, double high) { return high - 1; });
    EXPECT_THAT(ids(DropItemGiftBox().RewardItem()), testing::ElementsAre(1));
    EXPECT_THAT(ids(DropItemGemBox().RewardItem()), testing::ElementsAre(50001));
    EXPECT_EQ(DropItemGoldBox().RewardItem().coin, 10000);
    // The lowest rolls let the chances succeed that failed under the highest ones, so the item
    // boxes now give 24 and 14 prizes instead of one. A null prize would show up as 0 in the list.
    GameRandom().Rig([](double low, double) { return low; });
    EXPECT_THAT(ids(DropItemGiftBox().RewardItem()),
                testing::AllOf(testing::SizeIs(24), testing::Not(testing::Contains(0))));
    EXPECT_THAT(ids(DropItemGemBox().RewardItem()),
                testing::AllOf(testing::SizeIs(14), testing::Not(testing::Contains(0))));
    EXPECT_EQ(DropItemGiftBox().RewardItem().coin, 2019);
    EXPECT_EQ(DropItemGoldBox().RewardItem().coin, 1000);
}

TEST_F(FieldDrops, ABoxOpensForThePlayerWhoComesNear) {
    EnterYard();
    const Ref<DropObject> box = DropObject::Lay(PoolEnum::goldbox, {15, 21, 0});
    Play("wait 2\nexpect drops == 0");
    WalkTo({15, 20});
    // One drop must come within a second and still be the only one 2.2 seconds later, so the box
    // pays out once.
    Play("expect drops == 1 1\nwait 2.2\nexpect drops == 1");
    EXPECT_FALSE(box->object().IsActive());
}

TEST_F(FieldDrops, WalkingLaysOneKindAtATimeButNeverInTown) {
    const auto giveChances = [] {
        MPassiveSkill& sums = *Hero().eqSkillData->AllPassiveData->passiveSkill;
        for (const auto kind : {PASSIVE_TYPE::slowTrap, PASSIVE_TYPE::giftboxWalk}) sums.SetValue(kind, 200);
    };
    const auto laid = [] {
        std::vector<std::string> names;
        for (const auto& child : GameMainController::Instance()->DropSkillRoot()->Children())
            names.push_back(child->name());
        return names;
    };
    const auto step = [] { DropSkillOnWalkManager::Instance()->Process(*Hero().eqSkillData, *Hero().partySkillData); };
    EnterYard();
    giveChances();
    WalkTo({15, 19});
    EXPECT_THAT(laid(), testing::IsEmpty());

    Enter(MAPENUM::PUD_FLD_001);
    giveChances();
    step();
    Wait(0.5f);
    step();
    EXPECT_THAT(laid(), testing::ElementsAre("giftbox(Clone)"));
    // These steps come 1.4 and 2.3 seconds after the first one. The trap joins the box at the
    // earlier, and the exact list shows that the later adds no second of either kind.
    for (int roll = 0; roll < 2; ++roll) {
        Wait(0.9f);
        step();
        EXPECT_THAT(laid(), testing::ElementsAre("giftbox(Clone)", "slowtrap(Clone)"));
    }
    Wait(3.9f);
    step();
    EXPECT_THAT(laid(), testing::Contains("giftbox(Clone)"));
}

}  // namespace
}  // namespace gf
