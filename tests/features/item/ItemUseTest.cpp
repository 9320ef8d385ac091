/*
 * Uses items in a running field and checks their effects, the window that reveals prizes, and paid
 * draws. Use hands over one item and plays on until the callback has answered, so a test can go
 * straight on to check the result. Time matters in the reveal tests, because the script looks at
 * the window at set moments. Refused uses and draws must leave the item or the gems with the
 * player.
 */
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MDailyBosses.h"
#include "data/sheets/MPickupGachas.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/object/Scenes.h"
#include "engine/window/Window.h"
#include "features/boss/UI_BossMenu.h"
#include "features/item/UseItemManager.h"
#include "field/actor/Player.h"
#include "rules/CharacterParameter.h"
#include "rules/StoreHelper.h"
#include "support/FieldTest.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using namespace testing;

constexpr int kBubbleGum = 11, kHomewardCookie = 12, kTwinMacarons = 19, kCandy = 23, kRoyalHamper = 20020,
              kFirstEgg = 20099, kSprinkles = 50001, kEggOfSpecies = 10000;

class ItemUse : public FieldTest {
protected:
    /// Hands the player one of the item, uses it, and gives the answer.
    bool Use(int itemId, std::optional<int> target = {}, bool istraining = false) {
        // Empty means no answer yet, which differs from an answer of false. The callback writes to
        // this local variable, so the method must not return before it has run.
        std::optional<bool> answer;
        const auto keep = [&answer](bool used) { answer = used; };
        UseItemManager::Instance()->UseItem(Owned().GetItem(itemId, 1, false), keep, 1, target, istraining);
        PlayUntil([&] { return answer.has_value(); });
        return *answer;
    }
    static UI_OpenItem& Reveal() { return *Object::FindComponent<UI_OpenItem>(); }
    static int Icons() { return Reveal().object().FindBelow("result_icons")->ChildCount(); }
    static int Gems() { return StoreHelper::Instance()->GetCurrentGem(); }
    /// The pixels of the window that the pack's picture covers: those that change when it is hidden.
    static int64_t PackPixels() {
        Image& pack = *Reveal().object().FindBelow("main_img")->Get<Image>();
        const bool shown = pack.enabled();
        const Bitmap with = Window::Capture();
        pack.SetEnabled(false);
        // The two pictures are taken with no frame played in between, so the pack should be the
        // one thing that differs. Its earlier state is restored afterwards.
        const Bitmap without = Window::Capture();
        pack.SetEnabled(shown);
        int64_t covered = 0;
        for (size_t i = 0; i < with.pixels.size(); ++i) covered += with.pixels[i] != without.pixels[i];
        return covered;
    }
    void CloseReveal() { Play("await result_ok\nwait 1\nfits\ntap result_ok\ngone openitem"); }
};

TEST_F(ItemUse, PotionsHealGivePointsAndTeleport) {
    EnterYard();
    CharacterParameter& stats = *Hero().charparam();
    // Both values start at 1, far below their maximum, so that the shares measured after healing
    // come almost entirely from the item.
    stats.hp = stats.sp = 1;
    ASSERT_TRUE(Use(kTwinMacarons));
    Wait(0.6f);
    EXPECT_THAT(stats.hp / stats.maxHp(), FloatNear(0.37f, 0.05f));
    EXPECT_THAT(stats.sp / stats.maxSp(), FloatNear(0.39f, 0.08f));
    EXPECT_FALSE(Owned().LeftItem(kTwinMacarons));

    EXPECT_TRUE(Use(kCandy, 2));
    EXPECT_EQ(Owned().GetPlayerData(2)->tPlayerCharacter->statusPoint, 53);
    // No character has the id 999, so the use is refused and the candy must still be there.
    EXPECT_FALSE(Use(kCandy, 999));
    EXPECT_TRUE(Owned().LeftItem(kCandy));
    EXPECT_FALSE(Use(kSprinkles));
    EXPECT_TRUE(Owned().LeftItem(kSprinkles));

    const Vec3 before = Hero().object().position();
    EXPECT_TRUE(Use(kBubbleGum));
    PlayUntil([&] { return Hero().object().position() != before; }, 2);
}

TEST_F(ItemUse, ATownPotionWarpsHomeAndEndsABossBattle) {
    EnterYard();
    Saved().saveMap = MAPENUM::COF_TOWN_1002;
    UI_BossMenu::IsBattlingBoss = true;
    UI_BossMenu::totalDmg = 5;
    const Ref<GameMainController> yard = GameMainController::Instance();
    EXPECT_TRUE(Use(kHomewardCookie));
    // The Ref to the old controller turns false when its scene is gone. Waiting for the new player
    // alone could succeed too early, while the old yard still stands.
    PlayUntil([&] { return !yard && GameMainController::ReadyPlayer(); });
    EXPECT_EQ(Saved().lastMap(), MAPENUM::COF_TOWN_1002);
    EXPECT_FALSE(UI_BossMenu::IsBattlingBoss);
    EXPECT_EQ(UI_BossMenu::totalDmg, 0);
}

TEST_F(ItemUse, EggsAndBoxesOpenInTheReveal) {
    EnterYard();
    Saved().EggOn = false;
    ASSERT_TRUE(Use(kEggOfSpecies + 4));
    Play("see \"" + MMonster::Get(4)->name() + "\" 0\nwait 0.3\nshot reveal_egg.png");
    CloseReveal();

    // The same window again: it waits for a tap, and ends 3.9 s after the first.
    ASSERT_TRUE(Use(kRoyalHamper));
    // Six seconds without a tap must not open the pack, and the lock screen must be off so that a
    // tap can reach it.
    Play("wait 6\ngone result_content 0\ngone lock_menu 0\nshot reveal_pack.png");
    EXPECT_GT(PackPixels(), 30'000);  // The pack is drawn about 200 pixels square.
    // At 3.5 s after the tap the prizes must still be hidden, and they must appear within the next
    // 1.5 s. The expected 3.9 s lies between the two.
    Play("tap main_btn\nwait 0.1\nshot reveal_tap.png\nwait 3.4\ngone result_content 0\nawait result_content 1.5");
    EXPECT_GE(Reveal().currentShowingRank, 5);
    CloseReveal();

    // Used with istraining set, the egg has to change the current character itself, to one of
    // these five species.
    ASSERT_TRUE(Use(kFirstEgg, {}, /*istraining=*/true));
    EXPECT_THAT(Owned().GetCurrentPlayerData()->baseMonsterData->id, AnyOf(235, 270, 276, 206, 226));
}

TEST_F(ItemUse, AWarpInTheMiddleOfAnOpeningLeavesNoLockScreenAndNoStuckQueue) {
    EnterYard();
    UseItemManager::Instance()->UseItem(Owned().GetItem(kRoyalHamper, 1, false));
    // Waits until the opening has locked the screen, so that the scene is loaded in the middle of
    // it.
    PlayUntil([] { return GlobalMenuManager::Instance()->IsLocking(); });
    const Ref<GameMainController> yard = GameMainController::Instance();
    Scenes::Load("GameScene");
    PlayUntil([&] { return !yard && GameMainController::ReadyPlayer(); });
    Play("gone lock_menu 2");
    // An item used after the warp must still get its answer; a queue stuck on the interrupted
    // opening would keep it waiting.
    EXPECT_TRUE(Use(kCandy));
}

TEST_F(ItemUse, TenPaidDrawsBringThirteenPrizesAndFailuresCostNothing) {
    options.language = "ja";
    EnterYard();
    MPickupGachas gacha;
    gacha.gachaType = static_cast<int>(GACHA_TYPE::CARD);
    gacha.baseGachaItemId = 20006;  // Its own odds end at rank 3.
    gacha.price = 5;
    StoreHelper::Instance()->GiveFreeGem(50 - Gems());
    // Asks for ten paid draws, three extra ones and one forced top rank. A refusal leaves all 50
    // gems and the single card the player began with.
    const auto expectRefused = [&](const MPickupGachas& refused) {
        UseItemManager::Instance()->DirectGacha(refused, 10, 3, 1);
        EXPECT_EQ(Gems(), 50);
        EXPECT_THAT(Owned().GetAllCard(), SizeIs(1));
    };
    MPickupGachas dear = gacha, empty = gacha;
    // At 32 bits the total would be 4,294,967,300 - 4,294,967,296 = 4, which 50 gems could pay, so
    // the total has to be worked out in a wider type.
    dear.price = 429'496'730;  // Ten of them make 4 in 32 bits.
    empty.baseGachaItemId = 999;
    expectRefused(empty);
    expectRefused(dear);
    Play("await alert_menu/no\nwait 0.6\ntap alert_menu/no\ngone alert_menu");

    UseItemManager::Instance()->DirectGacha(gacha, 10, 3, 1);
    EXPECT_EQ(Gems(), 0);
    const auto cards = Owned().GetAllCard();
    // The card owned from the start plus thirteen prizes. The first prize is the forced one of
    // rank 6, and the next follows the box's own odds, so it cannot exceed rank 3.
    ASSERT_THAT(cards, SizeIs(14));
    EXPECT_EQ(cards[1]->GetRank(), 6);
    EXPECT_LE(cards[2]->GetRank(), 3);
    Play(
        "wait 1\nfits\nshot reveal_cards_ja.png\ntap skip_btn\nawait result_ok\nwait 0.5\nshot reveal_thirteen_ja.png");
    EXPECT_EQ(Reveal().currentShowingRank, 6);
    EXPECT_EQ(Icons(), 13);
    Play("tap selectitemNew[0]\nawait detailMenu\nwait 1\ngone buttom_btn_r/commonBtn 0\ntap detailMenu/close_btn");
    CloseReveal();

    // A species that is drawn again and again is listed once.
    gacha.gachaType = static_cast<int>(GACHA_TYPE::EGG);
    // A rate of 101 makes species 52 the prize in each of the three draws, and a price of 0 is
    // needed because the gems are spent.
    gacha.pickupRate = 101;
    gacha.pickupData = "52";
    gacha.price = 0;
    UseItemManager::Instance()->DirectGacha(gacha, 3, 0, 3);
    Play("wait 1\ntap skip_btn\nawait result_ok");
    EXPECT_EQ(Icons(), 1);
    // The first egg adds the character, and the two repeats raise its reborn count to 2 instead of
    // adding more characters.
    EXPECT_EQ(Owned().GetAllPlayerData().back()->tPlayerCharacter->reborn, 2);
}

}  // namespace
}  // namespace gf
