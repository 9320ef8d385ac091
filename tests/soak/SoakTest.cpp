#include "soak/SoakTest.h"

#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MStage.h"
#include "data/save/PlayingDataSave.h"
#include "detail/ItemDetailManager.h"
#include "features/item/UseItemManager.h"
#include "field/map/WarpPoint.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr int kInputsBetweenReturns = 80;
constexpr int kKindsOwned = 14;
constexpr int kLevels[] = {1, 30, 99, 250, 499, 500};
constexpr int kPurses[] = {40'000, 50'000'000, 2'099'999'000};

}  // namespace

SoakTest::SoakTest() : dice(Round::Seed()), player(dice.Next(), [this](const std::string& script) { Play(script); }) {
    options.seed = Round::Seed();
    options.language = Round::Seed() % 3 == 0 ? "ja" : "en";
    // Shortly before the full hour, when bosses, events and gachas change.
    options.date = DateTime(2027, 1, 5, 11, 57).AddSeconds(dice.Range(0, 24 * 28) * 3600).ToString();
}

void SoakTest::BecomeRich() {
    ReachLobby();
    WarpPoint::NextMap = Saved().saveMap = MAPENUM::PUD_TOWN_1001;
    Saved().SetLastMap(Saved().saveMap);
    const DbHelperMaster& master = *DbHelperMaster::Instance();
    Transaction transaction;
    SetCoins(Round::AnyOf(kPurses, dice));
    Owned().GetGem(dice.Range(100, 5000), /*isFree=*/true);
    for (const auto& item : master.GetMItem()) {
        if (item->itemType() != ITEM_TYPE::EGG) {
            Owned().GetItem(item->itemId, dice.Range(1, 60), false);
        } else if (dice.Range(0, 10) == 0) {
            Owned().GetItem(item->itemId, 1, false);
        }
    }
    for (int kind = 0; kind < kKindsOwned; ++kind) {
        const int card = Round::AnyOf(master.GetMCard(), dice)->id;
        const int piece = Round::AnyOf(master.GetMEquipment(), dice)->id;
        for (const auto& [level, clovers] : {std::pair{dice.Range(0, 11), 0}, {10, 1}, {10, 10}}) {
            GiveCard(card, level, clovers);
            GivePiece(piece, level, clovers);
        }
        Owned().GetCharacter(Round::AnyOf(master.GetMMonster(), dice)->id);
    }
    for (const auto& character : Owned().GetAllPlayerData()) {
        TPlayerCharacter& row = *character->tPlayerCharacter;
        row.level = Round::AnyOf(kLevels, dice);
        row.reborn = dice.Range(0, 12);
        row.statusPoint = dice.Range(0, 3000);
        DbHelperPlayer::InsertOrUpdate(row, DB_LIST::Player);
    }
    ASSERT_TRUE(transaction.Commit());
}

void SoakTest::Roam(int inputs, bool travels) {
    for (; inputs > 0; inputs -= kInputsBetweenReturns) {
        player.Play(std::min(inputs, kInputsBetweenReturns));
        player.ReturnToField();
        if (travels && inputs > kInputsBetweenReturns) TakeAShortcut();
    }
}

void SoakTest::TakeAShortcut() {
    const DbHelperMaster& master = *DbHelperMaster::Instance();
    const auto warp = [](MAPENUM map) { UseItemManager::Instance()->WarpToAny(map, "main"); };
    const auto offerRankUp = [this](auto gear) {
        std::erase_if(gear, [](const auto& one) { return !one->tPlayerData->IsRankUpAble(); });
        if (!gear.empty()) ItemDetailManager::Instance()->ShowRankupWin(Round::AnyOf(gear, dice));
    };
    Rows<MStage> towers = master.GetMStageList();
    std::erase_if(towers, [](const auto& stage) { return stage->MapType() != MAP_TYPE::TOWER; });
    switch (dice.Range(0, 10)) {
        case 0: return warp(MAPENUM::PUD_TOWN_1001);
        case 1: return warp(Round::AnyOf(towers, dice)->Map());
        case 2: return SubMenuManager::Instance()->ShowBoss();
        case 3: return offerRankUp(Owned().GetAllCard());
        case 4: return offerRankUp(Owned().GetAllEquipment());
        case 5: return UIManager::Open(&UIManager::OpenCharMenu);
    }
    const MAPENUM map = Round::AnyOf(master.GetMStageList(), dice)->Map();
    if (!ExClass::IsTutorialMap(map)) warp(map);
}

}  // namespace gf
