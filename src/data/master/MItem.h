#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/SplitValue.h"
#include "data/Records.h"
#include "data/master/ModelBase.h"
#include "data/master/RankTable.h"
#include "engine/assets/Sprite.h"

namespace gf {

/// A potion, egg, box or material. Everything else knows it by `itemId`, not by `id`.
struct MItem : ModelBase {
    static constexpr std::string_view kName = "MItem";

    /// The ids that a box may give. An empty list allows every id; none allows no id.
    using AllowList = std::optional<std::vector<int>>;

    /// "all", or a comma list of ids and ranges: "3,10-12".
    std::string allowCard, allowEquip, allowChar;
    int_ type, itemId, gem, coin, statusPoint;
    /// An amount, or a percentage of the maximum marked with "!".
    std::string healHp, healSp;
    /// "map" or "town" for an item that warps.
    std::string teleport;
    /// The monster that an egg hatches into.
    int_ charId;
    /// A box's odds of each rank.
    std::string cardRandom, equipRandom, charRandom;
    FIELDS_WITH_BASE(ModelBase, allowCard, allowEquip, allowChar, type, itemId, gem, coin, statusPoint, healHp, healSp,
                     teleport, charId, cardRandom, equipRandom, charRandom)

    static std::shared_ptr<MItem> Get(int itemId);
    static SpritePtr GetSprite(int itemId);
    /// The material that goes with a rank; none for an unknown rank.
    static std::shared_ptr<MItem> GetMaterial(int rank, const RankTable<UPGRADE_ITEM>& materials);
    static std::shared_ptr<MItem> GetRankUpMaterial(int rank, UPGRADE_ITEM upToRank4, UPGRADE_ITEM fromRank5);
    static AllowList CheckAllowCore(std::string_view args);

    /// An egg's name includes its monster's.
    std::string name() const override;
    SpritePtr GetSprite() const { return GetSprite(itemId); }
    ITEM_TYPE itemType() const { return static_cast<ITEM_TYPE>(type.value()); }

    const AllowList& GetAllowCard() const;
    const AllowList& GetAllowEquip() const;
    const AllowList& GetAllowChar() const;
    bool IsCardRandom() const { return itemType() == ITEM_TYPE::BOX && !cardRandom.empty(); }
    bool IsEquipRandom() const { return itemType() == ITEM_TYPE::BOX && !equipRandom.empty(); }
    bool IsCharRandom() const { return itemType() == ITEM_TYPE::BOX && !charRandom.empty(); }

    /// Rolls what one potion restores to a character with these stats.
    int GetHealHpAmount(int maxHp, int vit) const;
    int GetHealSpAmount(int maxSp, int intelligence) const;

private:
    mutable AllowList allowCard_, allowEquip_, allowChar_;
};

}  // namespace gf
