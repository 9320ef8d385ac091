/*
 * Looks up what a gacha features and puts it into the parts of a page. FindPrize brings
 * characters, equipment and cards into one form, so that ShowPrize can draw them alike. ShowPrize
 * passes the monster on to ShowMonster, and both leave it to ShowPicture to hide a part that has
 * no picture.
 */
#include "features/gacha/GachaDisplay.h"

#include "core/ObjectPart.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MCard.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "data/master/MMonster.h"
#include "data/master/RankTable.h"
#include "data/sheets/MPickupGachas.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "features/item/ItemHelper.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {
namespace GachaDisplay {
namespace {

const char* BannerOf(GACHA_TYPE kind) {
    if (kind == GACHA_TYPE::EQUIPMENT) return "gacha_equipment";
    return kind == GACHA_TYPE::CARD ? "gacha_card" : "gacha_char";
}

}  // namespace

std::optional<Prize> FindPrize(GACHA_TYPE kind, int id) {
    const auto master = DbHelperMaster::Instance();
    if (kind == GACHA_TYPE::EGG) {
        if (const auto monster = master->GetMMonsterById(id)) {
            return Prize{monster->rank, monster->name(), monster->RawPartyBuffDescText(), nullptr, monster};
        }
    } else if (kind == GACHA_TYPE::EQUIPMENT) {
        if (const auto piece = master->GetMEquipmentByEquipmentId(id)) {
            return Prize{piece->rank, piece->name(), piece->RawPartyBuffDescText(), piece->GetSprite(), nullptr};
        }
    } else if (kind == GACHA_TYPE::CARD) {
        if (const auto card = master->GetMCardById(id)) {
            // The card's own picture is the main one; the monster is looked up through the card's
            // monsterId and may be none.
            return Prize{card->rank, card->name(), "", card->GetSprite(), master->GetMMonsterById(card->monsterId)};
        }
    }
    // Reached for an unknown id and for a kind that has no branch above.
    return std::nullopt;
}

std::map<int, int> Rates(const MPickupGachas& gacha) {
    const auto box = DbHelperMaster::Instance()->GetMItemByItemId(gacha.baseGachaItemId);
    if (!box) return {};
    // The first table that is not empty wins, in the order card, character, equipment; the others
    // are not read.
    for (const std::string& table : {box->cardRandom, box->charRandom, box->equipRandom}) {
        if (!table.empty()) return ItemHelper::GetRandomBase(table);
    }
    return {};
}

void ShowBanner(ObjectPart& parts, const MPickupGachas& gacha) {
    parts.Get<Label>("gacha_name_text")->SetText(gacha.name_());
    // Rates returns a map of its own, so the index may add to it: a top rank that is not listed
    // reads as 0%.
    parts.Get<Label>("top_text")
        ->SetText(Format("{0}★「{1}%」/ PickUp「{2}%」", kTopRank, Rates(gacha)[kTopRank], gacha.pickupRate));
    for (const char* key : {"gacha_main_bg_img", "gacha_main_bg_img_add"}) {
        parts.Get<Image>(key)->SetSprite(SpriteStore::Instance()->GetUiSprite(BannerOf(gacha.GachaType())));
    }
}

Routine ShowPrize(Ref<ObjectPart> parts, GACHA_TYPE kind, int id) {
    // The default prize stands in for an unknown id, with rank 1 and neither picture nor monster,
    // so the star sprite asked for is "1star".
    const Prize prize = FindPrize(kind, id).value_or(Prize{});
    const bool isCard = kind == GACHA_TYPE::CARD;
    ShowPicture(parts->Get("item_img"), prize.picture);
    parts->Get<Image>("star_img")->SetSprite(SpriteStore::Instance()->GetUiSprite(Format("{0}star", prize.rank)));
    // A card shows its monster in the small part, the other kinds in the large one. The part not
    // in use is hidden, since the same page may have filled it before.
    parts->Get(isCard ? "monster_img" : "small_monster_img")->SetActive(false);
    co_await ShowMonster(parts->Get(isCard ? "small_monster_img" : "monster_img"), prize.monster);
}

Routine ShowMonster(Ref<Object> part, std::shared_ptr<MMonster> monster) {
    // Hidden first, so that the icon of the previous monster does not stay while the new one
    // loads.
    ShowPicture(part, nullptr);
    if (!monster) co_return;
    co_await monster->GetIcon([part](SpritePtr icon) {
        // The icon can arrive after the part has been destroyed, so the reference is tested again.
        if (part) ShowPicture(part, std::move(icon));
    });
}

void ShowPicture(Ref<Object> part, SpritePtr picture) {
    // Tested before the move below, which leaves picture empty.
    part->SetActive(picture != nullptr);
    part->Get<Image>()->SetSprite(std::move(picture));
}

}  // namespace GachaDisplay

}  // namespace gf
