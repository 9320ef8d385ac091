/*
 * Plays conversations through the real dialogue box, from greeting to choice to answer, and then
 * checks what they changed: the save, the wallet, the map or the friend list. Hear and Choose must
 * follow the order of the dialogue, because a line has to be tapped away before the next one
 * shows.
 */
#include "combat/drop/TakeItemManager.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TWallet.h"
#include "data/save/PlayingDataSave.h"
#include "engine/object/Template.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "field/npc/NPC.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

class NpcTalk : public FieldTest {
protected:
    static int Coins() { return Owned().GetWallet()->coin; }
    // Pays the difference, which may be negative: going from 500 coins to 2000 uses -1500 and so
    // adds 1500.
    static void SetCoins(int coins) { Owned().UseCoin(kWalletId, Coins() - coins); }

    /// Waits for the line, and taps until the box has moved on from it.
    void Hear(const std::string& line) { Play("see \"" + line + "\"\nwait 3\ntap mask_btn\nwait 1"); }
    void Choose(const std::string& text) { Play("see \"" + text + "\"\nwait 1\ntap \"text=" + text + "\""); }
    void GreetKeeper() {
        Play("wait 1.5\ntapcell 28 19");
        Hear("Hello, traveler!");
    }
};

TEST_F(NpcTalk, ASaveThatFailsIsToldOfAndHoldsNobodyUp) {
    Enter(MAPENUM::PUD_TOWN_1001);
    std::filesystem::remove(dataFolder / "Icon/gameicon.qjv");
    // A folder now sits where the save file belongs, and its subfolder keeps it from being empty,
    // so the file can't simply replace it.
    std::filesystem::create_directories(dataFolder / "Icon/gameicon.qjv/in the way");
    Play("allow \"Could not write\"");
    GreetKeeper();
    Choose("Save this place");
    Hear("couldn't be saved");
    Enter(MAPENUM::PUD_FLD_001);
}

TEST_F(NpcTalk, TheKeeperSavesThePlaceAndWarpsOnlyThoseWhoCanPay) {
    Enter(MAPENUM::PUD_TOWN_1001);
    // Starts from another map, so that the later check can't pass without a real save.
    Saved().saveMap = MAPENUM::PUD_FLD_001;
    GreetKeeper();
    Choose("Save this place");
    Hear("All saved.");
    EXPECT_EQ(Saved().saveMap, MAPENUM::PUD_TOWN_1001);

    const auto askForWarp = [this](int coins) {
        SetCoins(coins);
        GreetKeeper();
        Choose("Warp");
        Hear("Where would you like to go?");
        Choose("Coffee Town");
    };
    askForWarp(1999);
    Hear("a little short");
    EXPECT_EQ(Coins(), 1999);
    // The warp costs 2000: one coin less leaves the wallet untouched, the exact price empties it.
    askForWarp(2000);
    Play("expect map == 1002 10");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(NpcTalk, AnotherPlayersCharacterIntroducesItselfAndJoins) {
    EnterYard();
    const auto chain = LoadTemplate("shared/character/friend")->Get<NPC>()->npcData;
    const auto invite = [&](const std::string& introduction) {
        Hero().takeitemManager->NPCProcess(chain);
        Hear(introduction);
        Choose(chain->nextAction->choice[0]->talkString());
        Hear(chain->nextAction->choice[0]->nextAction->talkString().substr(0, 10));
    };
    invite("NO FRIEND DATA");
    EXPECT_THAT(PlayerGenerateManager::Instance()->friendList, testing::IsEmpty());

    // Added to the same chain that was turned down above, so the friend data alone makes the
    // difference.
    chain->friendData = std::make_shared<TFriedDataLocal>(
        TFriedDataLocal{.userId = "u1", .name = "Mint", .monId = 7, .level = 12, .Str = 3, .Vit = 4, .Int = 5});
    invite("str:3 /vit:4 /int:5");
    EXPECT_TRUE(PlayerGenerateManager::Instance()->friendList.contains("u1"));
}

}  // namespace
}  // namespace gf
