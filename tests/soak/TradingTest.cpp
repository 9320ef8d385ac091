#include "soak/TradingTest.h"

#include "data/db/DbInstance.h"
#include "data/save/PlayingDataSaveManager.h"
#include "detail/ItemDetailManager.h"
#include "engine/base/Json.h"
#include "pilot/ScreenReader.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

using enum INVENTORY_TYPE;

constexpr int kCard = 1, kSpareCard = 4, kHat = 101, kSpecies = 4;
constexpr int kSyrup = 1, kGrowthCandy = 23, kCardPack = 20006, kHatPolish = 50005, kCardCharm = 50013;
constexpr int kPotionShop = 1230;

template <class Row>
std::string Stored() {
    std::string text;
    for (const auto& row :
         DbInstance::GetDatabase(DB_LIST::Player).ExecuteQuery<Row>("select * from " + TableName<Row>()))
        text += ToJson(*row) + "\n";
    return text;
}

std::function<bool()> Says(const std::string& text) {
    return [text] { return pilot::IsTextShown(text); };
}

bool IsRevealing() { return pilot::IsVisible("openitem"); }
bool HasWindowClosed() { return !ItemDetailManager::Instance()->IsShowingDetail(); }

}  // namespace

void TradingTest::StockUp() {
    Transaction transaction;
    SetCoins(1'000'000);
    Owned().GetGem(200, /*isFree=*/true);
    spareCard_ = GiveCard(kSpareCard);
    youngPiece_ = GivePiece(kHat);
    ripePiece_ = GivePiece(kHat, 0, 10);
    grownCard_ = GiveCard(kCard, 10);
    GiveCard(kCard, 10);
    for (const int material : {kHatPolish, kCardCharm}) Owned().GetItem(material, 3, false);
    box_ = Owned().GetItem(kCardPack, 2, false);
    candy_ = Owned().GetItem(kGrowthCandy, 1, false);
    ripeCharacter_ = Owned().GetCharacter(kSpecies).value();
    TPlayerCharacter ripe = *Owned().GetPlayerData(ripeCharacter_)->tPlayerCharacter;
    ripe.reborn = 10;
    DbHelperPlayer::InsertOrUpdate(ripe, DB_LIST::Player);
    ASSERT_TRUE(transaction.Commit());
    PlayingDataSaveManager::Instance()->Save();
}

std::vector<TradingTest::Deal> TradingTest::Deals() {
    const auto inWindow = [this](INVENTORY_TYPE type, const int& id, std::string button, std::string question = "") {
        return [=, this, &id] {
            Open(Listed(type, id, kPotionShop));
            Press(button);
            if (!question.empty()) Answer(question);
        };
    };
    const auto rankUp = [this, openWindow = inWindow(CARD, grownCard_, "Rank up")] {
        openWindow();
        Wait(1);
        Tap(Object::FindActive("select_material_content")->Child(0));
        Play("tap reborn_btn");
    };
    const auto buyCoins = [this] {
        UIManager::Open(&UIManager::OpenCoinStoreMenu, nullptr);
        Play("await shop_content\nwait 1.5\ntap shop_content[0]");
        Answer("39000");
    };
    const auto draw = [this] {
        Play("tap homeBtn\nwait 1\ntap gacha_group/btn\nawait gacha10_btn\nwait 1.5\ntap gacha10_btn");
        Answer("Gems?");
    };
    return {
        {"a sale", inWindow(CARD, spareCard_, "Sell", "coins?"), HasWindowClosed},
        {"a purchase", inWindow(SHOP, kSyrup, "Buy"), Says("You bought")},
        {"a level-up", inWindow(EQUIPMENT, youngPiece_, "Level up"), Says("leveled up")},
        {"a rank-up", rankUp, Says("Rank up!")},
        {"an evolution", inWindow(EQUIPMENT, ripePiece_, "Evolve", "Evolve it?"), Says("It evolved")},
        {"a character's evolution", inWindow(CHARACTER, ripeCharacter_, "Evolve", "?"), Says("It evolved")},
        {"the use of a potion", inWindow(ITEM, candy_, "Use"), HasWindowClosed},
        {"the opening of a box", inWindow(ITEM, box_, "Use"), IsRevealing},
        {"a purchase of coins", buyCoins, Says("You bought")},
        {"a draw", draw, IsRevealing},
    };
}

bool TradingTest::Make(const Deal& deal) {
    try {
        deal.make();
    } catch (const std::exception& failure) {
        throw std::runtime_error("In " + deal.name + ": " + failure.what());
    }
    Wait(2);
    return deal.looksDone();
}

void TradingTest::Leave() {
    player.ReturnToField(/*onlyWaysOut=*/true);
    Wait(1.2f);
}

std::string TradingTest::Holdings() {
    return Stored<TWallet>() + Stored<TPlayerCharacter>() + Stored<TPlayerCard>() + Stored<TPlayerEquipment>() +
           Stored<TPlayerItem>();
}

}  // namespace gf
