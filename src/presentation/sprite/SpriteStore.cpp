/*
 * Hands out sprites from one map, commonSpriteList, keyed by a kind's asset key formatted with a
 * picture name. InitIE fills the map ahead of time for the UI, story, item and emotion kinds,
 * while character and skill pictures come in through LoadOnFirstUse, a coroutine that answers by
 * callback. The synchronous getters build a name and pass through LoadSprite or LoadSpriteSheet,
 * which turns to Resources when the key is missing. The TryGet methods look only in the map, so
 * they find a character once a load has stored it.
 */
#include "presentation/sprite/SpriteStore.h"

#include "data/master/DbHelperMaster.h"
#include "data/master/MCard.h"
#include "data/master/MItem.h"
#include "data/master/MMonster.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/object/Clock.h"
#include "online/patch/AssetLoader.h"

namespace gf {
namespace {

// GetItemSprite draws this id without asking the master data for an item.
constexpr int kCoinPictureId = 99999;
constexpr const char* kShadow = "shadow";

// The packs come in three runs of six, each by rank.
constexpr int kFirstEggPack = 0;
// Ranks count from 1, so cards of rank 1 to 6 are packs 6 to 11, and boxes follow at 12.
constexpr int kFirstCardPack = 6;
constexpr int kFirstBoxPack = 12;

}  // namespace

using namespace SpriteEnum;
const SpriteStore::Kind SpriteStore::kUi{UI_ASSET_KEY, UI_PATH};
const SpriteStore::Kind SpriteStore::kStory{STORY_ASSET_KEY, STORY_PATH};
// The flag is handed on to LoadLocalAllAsset as combineWithParentFolderName; the other kinds leave
// it false.
const SpriteStore::Kind SpriteStore::kAllItems{ALLITEM_ASSET_KEY, ALLITEM_LOCALASSET_NAME, true};
const SpriteStore::Kind SpriteStore::kEmotions{EMO_ASSET_KEY, EMO_LOCALASSET_NAME};
const SpriteStore::Kind SpriteStore::kSkills{SKILL_ASSET_KEY, SKILL_LOCALASSET_NAME};
const SpriteStore::Kind SpriteStore::kCharacters{MONSTER_ASSET_KEY, MONSTER_LOCALASSET_NAME};

std::string SpriteStore::Kind::Key(const std::string& name) const { return Format(assetKey, name); }

Routine SpriteStore::InitIE() {
    const double start = Clock::RealTime();
    IsInit = false;
    const Kind preloaded[] = {kUi, kStory, kAllItems, kEmotions};
    // The kinds load one after another, and IsInit stays false until the last is in the map.
    for (const Kind& kind : preloaded) co_await LoadAllSpriteFromLocalAsset(kind);
    IsInit = true;
    LogInfo(Format("USETIME {0:0.00}", Clock::RealTime() - start));
}

SpritePtr SpriteStore::GetUiSprite(const std::string& spriteName, int index) {
    return LoadSprite(kUi, ToLower(spriteName), index);
}

SpritePtr SpriteStore::GetStorySprite(const std::string& spriteName, int index) {
    return LoadSprite(kStory, ToLower(spriteName), index);
}

// The enumerator's own name is the picture name, so renaming one changes which picture is looked
// up. GetUiSprite lowers its case.
SpritePtr SpriteStore::GetCharSkillIconSprite(PowerSkillPattern charSkillPattern) {
    return GetUiSprite(EnumName(charSkillPattern));
}

ELEMENT_ICON SpriteStore::GetIconByElement(ELEMENT_TYPE e) {
    switch (e) {
        case ELEMENT_TYPE::NOELEMENT: return ELEMENT_ICON::normal;
        case ELEMENT_TYPE::FIRE: return ELEMENT_ICON::fire;
        case ELEMENT_TYPE::WATER: return ELEMENT_ICON::water;
        case ELEMENT_TYPE::WIND: return ELEMENT_ICON::wind;
        default: return ELEMENT_ICON::NONE;
    }
}

// Healing has an icon of its own here; an attack type without a case gives NONE.
ELEMENT_ICON SpriteStore::GetIconByElement(ATTACK_TYPE e) {
    switch (e) {
        case ATTACK_TYPE::NORMAL: return ELEMENT_ICON::normal;
        case ATTACK_TYPE::MAGIC_FIRE: return ELEMENT_ICON::fire;
        case ATTACK_TYPE::MAGIC_WATER: return ELEMENT_ICON::water;
        case ATTACK_TYPE::MAGIC_WIND: return ELEMENT_ICON::wind;
        case ATTACK_TYPE::HEALHP: return ELEMENT_ICON::heal;
        default: return ELEMENT_ICON::NONE;
    }
}

SpritePtr SpriteStore::GetElementIconSprite(ELEMENT_ICON e) { return GetUiSprite(EnumName(e)); }

SpritePtr SpriteStore::GetEquipmentSprite(int equipmentId) {
    return LoadSprite(kAllItems, Format("eq_texture_{0}", equipmentId));
}

SpritePtr SpriteStore::GetItemSprite(int itemId) {
    // The coin skips the lookup, so it needs no item row. For other ids a missing row means no
    // picture.
    if (itemId != kCoinPictureId) {
        const DbHelperMaster& master = *DbHelperMaster::Instance();
        const auto item = master.GetMItemByItemId(itemId);
        if (!item) return nullptr;
        // Only for an egg is charId read as a monster id. If that monster is not found, the egg
        // falls through to its ordinary item texture.
        const auto hatchling = item->itemType() == ITEM_TYPE::EGG ? master.GetMMonsterById(item->charId) : nullptr;
        if (hatchling) return GetGachaEggSprite(hatchling->rank, true);
    }
    return LoadSprite(kAllItems, Format("item_texture_{0}", itemId));
}

// Cards of one rank share a picture; the card's id serves only to find the rank.
SpritePtr SpriteStore::GetCardSprite(int cardId) {
    const auto card = DbHelperMaster::Instance()->GetMCardById(cardId);
    return card ? LoadSprite(kAllItems, Format("card_texture_{0}", card->rank)) : nullptr;
}

SpritePtr SpriteStore::GetGachaPack(int index, bool smallSprite) {
    return LoadSprite(kAllItems, Format("gacha_texture_{0}_{1}", smallSprite ? "gachapacksmall" : "gachapack", index));
}

// Rank 3 gives 0 + 3 - 1, which is pack 2.
SpritePtr SpriteStore::GetGachaEggSprite(int Rank, bool smallSprite) {
    return GetGachaPack(kFirstEggPack + Rank - 1, smallSprite);
}

SpritePtr SpriteStore::GetGachaCardSprite(int Rank, bool smallSprite) {
    return GetGachaPack(kFirstCardPack + Rank - 1, smallSprite);
}

// Rank 6 gives 12 + 6 - 1, which is pack 17, the last of the three runs.
SpritePtr SpriteStore::GetGachaBoxSprite(int Rank, bool smallSprite) {
    return GetGachaPack(kFirstBoxPack + Rank - 1, smallSprite);
}

SpriteList SpriteStore::GetEmoSprite(const std::string& name) { return LoadSpriteSheet(kEmotions, name); }

SpriteList SpriteStore::GetUiSpriteSheet(const std::string& spriteName) { return LoadSpriteSheet(kUi, spriteName); }

Routine SpriteStore::GetAllMonsterSprite(int monId, std::function<void(SpriteList)> res) {
    const auto monster = DbHelperMaster::Instance()->GetMMonsterById(monId);
    // The key uses the monster id but the file is named by assetCode, so TryGetAllMonsterSprite
    // can find the sheet from the id alone. An unknown monster gives an empty Routine and no
    // callback.
    return monster ? LoadOnFirstUse(kCharacters, ToText(monId), monster->assetCode, std::move(res)) : Routine();
}

Routine SpriteStore::GetMonsterShadow(std::function<void(SpriteList)> res) {
    return LoadOnFirstUse(kCharacters, kShadow, kShadow, std::move(res));
}

Routine SpriteStore::GetSkillSprite(int ActiveSkillId, std::function<void(SpritePtr)> res) {
    const std::string name = ToText(ActiveSkillId);
    // front() relies on LoadOnFirstUse calling back only with a list that is not empty.
    return LoadOnFirstUse(kSkills, name, name, [res = std::move(res)](const SpriteList& icon) { res(icon.front()); });
}

SpriteList SpriteStore::TryGetAllMonsterSprite(int monId) const { return Cached(kCharacters.Key(ToText(monId))); }

SpriteList SpriteStore::TryGetAllMonsterShadow() const { return Cached(kCharacters.Key(kShadow)); }

Routine SpriteStore::LoadAllSpriteFromLocalAsset(Kind kind) {
    const auto store = [this, kind](const std::map<std::string, AssetList>& files) {
        // Assignment replaces what an earlier load left under the key. A file without sprites
        // still gets an entry, an empty one, and LoadSpriteSheet then takes the key as present and
        // does not fall back.
        for (const auto& [name, assets] : files) commonSpriteList[kind.Key(name)] = AssetsOfType<Sprite>(assets);
    };
    return AssetLoader::Instance()->LoadLocalAllAsset(kind.assetPath, store, kind.combineWithParentFolderName);
}

// The parameters are taken by value because the coroutine may be suspended after its caller's
// arguments are gone; references to temporaries would dangle.
Routine SpriteStore::LoadOnFirstUse(Kind kind, std::string name, std::string file,
                                    std::function<void(SpriteList)> res) {
    const std::string key = kind.Key(name);
    if (Cached(key).empty()) {
        // Of two loads at once the first to arrive stays, so that everybody draws from one texture.
        co_await AssetLoader::Instance()->LoadLocalAsset<Sprite>(kind.assetPath, file + ".png", [&](SpriteList sheet) {
            if (!sheet.empty()) commonSpriteList.emplace(key, std::move(sheet));
        });
    }
    // The map is read again after the wait, since this load or a parallel one may have filled the
    // key. A failed load leaves it empty, and `res` is not called.
    if (!Cached(key).empty()) res(Cached(key));
}

SpritePtr SpriteStore::LoadSprite(const Kind& kind, const std::string& spriteName, int index) {
    const SpriteList& sheet = LoadSpriteSheet(kind, spriteName);
    if (sheet.empty()) return nullptr;
    // Both bounds are tested, so a negative index is caught too: -1 or 7 on a sheet of four gives
    // sheet[1].
    if (index >= 0 && index < std::ssize(sheet)) return sheet[index];
    return sheet.size() > 1 ? sheet[1] : sheet[0];
}

const SpriteList& SpriteStore::LoadSpriteSheet(const Kind& kind, const std::string& spriteName) {
    const std::string key = kind.Key(spriteName);
    if (!commonSpriteList.contains(key)) {
        SpriteList fallback = AssetsOfType<Sprite>(Resources::LoadAll(kind.assetPath));
        // An empty result is not stored, so the next request for the key tries again. The
        // reference returned below survives later insertions, because unordered_map does not move
        // its elements.
        if (!fallback.empty()) commonSpriteList.emplace(key, std::move(fallback));
    }
    return Cached(key);
}

const SpriteList& SpriteStore::Cached(const std::string& key) const {
    // One shared empty list lets a miss return a reference as well, with no entry added to the
    // map.
    static const SpriteList nothing;
    const auto found = commonSpriteList.find(key);
    return found == commonSpriteList.end() ? nothing : found->second;
}

}  // namespace gf
