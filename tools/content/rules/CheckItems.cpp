/*
 * Checks the item table, what it promises to hand out, and the shops and drops that refer to it.
 * Each item row passes the common rules and then those of its type: eggs branch off early, boxes
 * must be able to fill the ranks in their odds, potions must have readable amounts. After the rows
 * come the things that must exist because something looks for them by number: fixed items,
 * pictures, eggs of evolutions, shops for materials and base drop rows.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "content/rules/Catalogue.h"
#include "content/rules/Rules.h"
#include "data/master/MItem.h"
#include "engine/base/Strings.h"

namespace gf::content {
namespace {

// An egg's item id is this plus the monster's id, so the egg of monster 235 is item 10235.
// CheckEgg holds eggs to it, and CheckFixedItems finds eggs by it.
constexpr int kFirstEggId = 10000;
constexpr int kFreeDrawItem = 20002;
constexpr int kCandyShop = 6001;
// What the boxes found while walking, the level-up gifts and the character window hand out or look for.
constexpr int kFixedItems[] = {1,  2,  3,  5,  6,  7,  11, 12,    13,    14,    15,
                               16, 17, 18, 19, 20, 23, 24, 20001, 20006, 20011, 20016};

// Reads odds such as "5:20;6:1" into the ranks {5, 6}. The chances are tested for being at least 1
// and then dropped.
std::set<int> RanksIn(const Value& cell) {
    std::set<int> ranks;
    for (const std::string& piece : Split(cell.AsText(), ';')) {
        const std::vector<std::string> pair = Split(piece, ':');
        const std::optional<int> rank = ParseInt(pair.front());
        if (pair.size() != 2 || !rank || ParseInt(pair.back()).value_or(0) < 1)
            cell.Fail(fmt::format("'{}' is not rank:chance", piece));
        // Reading *rank here relies on Fail having left the function when the piece held no
        // number.
        if (!ranks.insert(*rank).second) cell.Fail(fmt::format("rank {} is given twice", *rank));
    }
    return ranks;
}

// For each kind of prize that has odds, gathers the ranks they name and strikes out those for
// which an allowed prize exists. What is left could be drawn but not given.
void CheckBox(const Catalogue& all, const Value& box) {
    const struct {
        const char *odds, *allowed;
        const KeyedRows& prizes;
    } kinds[] = {{"charRandom", "allowChar", all.monsters},
                 {"cardRandom", "allowCard", all.cards},
                 {"equipRandom", "allowEquip", all.equipment}};
    bool givesAnything = false;
    for (const auto& kind : kinds) {
        // A kind without odds is not drawn from this box, so its allow list is not read.
        if (box[kind.odds].IsNull()) continue;
        givesAnything = true;
        std::set<int> unmet = RanksIn(box[kind.odds]);
        unmet.insert(kTopRank);  // A gacha on this box forces it.
        const MItem::AllowList allowed = MItem::CheckAllowCore(box[kind.allowed].AsText());
        for (const auto& [id, prize] : kind.prizes.byKey()) {
            // Three cases: no list at all lets nothing through, an empty list lets every prize
            // through, and a filled one just the ids it holds. With odds for ranks 5 and 6 and a
            // list of rank 5 monsters alone, rank 6 stays unmet.
            if (allowed && (allowed->empty() || std::ranges::count(*allowed, id) > 0))
                unmet.erase((*prize)["rank"].AsInt());
        }
        all.Expect(unmet.empty(), box,
                   fmt::format("{} has nothing to give at rank {}", kind.odds, fmt::join(unmet, ", ")));
    }
    all.Expect(givesAnything, box, "a box needs charRandom, cardRandom or equipRandom");
}

void CheckPotion(const Catalogue& all, const Value& potion) {
    for (const char* column : {"healHp", "healSp"}) {
        // The mark is taken out before parsing, so 30 and 30! both pass, while 30% is reported.
        all.Expect(potion[column].IsNull() || ParseInt(ReplaceAll(potion[column].AsText(), "!", "")), potion,
                   fmt::format("{} is neither an amount nor a percentage marked with !", column));
    }
    // Lowered first, so Town and town are both accepted.
    const std::string teleport = ToLower(potion["teleport"].AsText());
    all.Expect(teleport.empty() || teleport == "map" || teleport == "town", potion, "teleport must be map or town");
}

void CheckEgg(const Catalogue& all, const Value& egg) {
    all.monsters.CheckNamed(egg, "charId");
    // Other code reaches the egg by adding to the monster's id, so an egg with a different number
    // would not be found.
    all.Expect(egg["itemId"].AsInt() == kFirstEggId + egg["charId"].AsInt(), egg,
               "an egg's itemId must be 10000 + charId");
    all.Expect(Contains(egg["nameJpn"].AsText(), "{0}") && Contains(egg["nameEng"].AsText(), "{0}"), egg,
               "an egg's names must hold {0}");
}

void CheckItem(const Catalogue& all, const Value& item) {
    const int itemId = item["itemId"].AsInt();
    // Compares addresses and not contents: looking up the row's own id must lead back to this very
    // row. If two rows share an id, the lookup can give one of them, so the other is reported.
    all.Expect(&all.items[itemId] == &item, item, "itemId is missing or used twice");
    const auto type = MemberIn<ITEM_TYPE>(item["type"]);
    // Eggs return here, so they need no item_texture picture and escape the ban on charId that
    // follows.
    if (type == ITEM_TYPE::EGG) return CheckEgg(all, item);
    all.Expect(item["charId"].AsInt() == 0, item, "only an egg may set charId");
    all.ExpectPicture(item, kItemBundle, fmt::format("item_texture/{}", itemId));
    if (type == ITEM_TYPE::BOX) CheckBox(all, item);
    if (type == ITEM_TYPE::POTION) CheckPotion(all, item);
}

void CheckFixedItems(const Catalogue& all) {
    for (const int itemId : kFixedItems) all.items.Require(itemId);
    if (MemberIn<ITEM_TYPE>(all.items[kFreeDrawItem]["type"]) != ITEM_TYPE::BOX)
        all.items.Error(fmt::format("item {} must be a box", kFreeDrawItem));

    std::vector<std::string> pictures = {"item_texture/99999"};  // A coin on the ground.
    // With six ranks this makes packs 0 to 17, each in two sizes: 36 pictures besides the coin.
    for (int pack = 0; pack < 3 * kTopRank; ++pack) {
        for (const char* size : {"gachapack", "gachapacksmall"})
            pictures.push_back(fmt::format("gacha_texture/{}_{}", size, pack));
    }
    for (const std::string& picture : pictures) {
        if (!all.build.HasAsset(kItemBundle, picture + ".png"))
            all.items.Error(fmt::format("there is no picture {}:{}", kItemBundle, picture));
    }

    // Each evolution target needs an egg of its own: a monster that evolves into 270 calls for
    // item 10270.
    all.monsters.ForEach([&](const Value& monster) {
        for (const int target : IdsIn(monster["rebornToId"]))
            all.Expect(all.items.Has(kFirstEggId + target), monster, fmt::format("monster {} has no egg", target));
    });
}

void CheckShops(const Catalogue& all) {
    const KeyedRows offers(all.build, "tables/MShops.csv", "shopId");
    std::set<int> soldInOwnShop;
    offers.ForEach([&](const Value& offer) {
        const auto type = MemberIn<SHOP_TYPE>(offer["targetType"]);
        if (type == SHOP_TYPE::NONE) offer.Fail("targetType must be ITEM or EQUIP");
        const KeyedRows& goods = type == SHOP_TYPE::ITEM ? all.items : all.equipment;
        const int id = offer["targetId"].AsInt();
        goods.CheckNamed(offer, "targetId");
        // A gem price above 0 settles it and the coin price is not looked at. Otherwise, for goods
        // worth 40 coins, 40 passes and 39 is reported; the 1 in std::max stops goods worth 0 from
        // being offered for nothing.
        all.Expect(offer["gem"].AsInt() > 0 || offer["coin"].AsInt() >= std::max(1, goods[id]["coin"].AsInt()), offer,
                   "the price is below the coin value, so buying and selling would make money");
        // Notes items sold under a shop id equal to their own. The loop over materials needs the
        // finished set, so it has to come after the offers.
        if (type == SHOP_TYPE::ITEM && id == offer["shopId"].AsInt()) soldInOwnShop.insert(id);
    });
    offers.Require(kCandyShop);

    // A player who lacks a material is sent to the shop with its id.
    std::vector<int> materials = EnumTableOf(UPGRADE_ITEM{}).values();
    materials.push_back(static_cast<int>(MVP_CARD::HEROCARD));
    for (const int material : materials) {
        if (!soldInOwnShop.contains(material)) offers.Error(fmt::format("shop {0} must sell item {0}", material));
    }
}

void CheckDrops(const Catalogue& all) {
    const KeyedRows baseDrops(all.build, "tables/MBaseDrops.csv");
    // Base drop rows are keyed by the number of the drop type, so these three must each have one.
    for (const DROPTYPE type : {DROPTYPE::COIN, DROPTYPE::EGG, DROPTYPE::CARD})
        baseDrops.Require(static_cast<int>(type));

    KeyedRows(all.build, "tables/MDrops.csv").ForEach([&](const Value& drop) {
        const auto type = MemberIn<DROPTYPE>(drop["dropType"]);
        if (type != DROPTYPE::ITEM && type != DROPTYPE::EQUIPMENT) drop.Fail("dropType must be ITEM or EQUIPMENT");
        (type == DROPTYPE::ITEM ? all.items : all.equipment).CheckNamed(drop, "dropId");
        all.monsters.CheckOptional(drop, "dropByMonId");
        // Either a tag or a list of monsters is enough to tie the drop to something; the row is
        // reported when both are null.
        all.Expect(!drop["dropTag"].IsNull() || !drop["dropByMonId"].IsNull(), drop, "no monster drops this");
    });
}

}  // namespace

void CheckItems(const Catalogue& all) {
    all.items.ForEach([&](const Value& item) { CheckItem(all, item); });
    CheckFixedItems(all);
    CheckShops(all);
    CheckDrops(all);
}

}  // namespace gf::content
