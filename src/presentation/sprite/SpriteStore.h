#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/PowerSkillPattern.h"
#include "core/Singleton.h"
#include "engine/assets/Sprite.h"
#include "engine/object/Routine.h"

namespace gf {

using SpriteList = std::vector<SpritePtr>;

/// Where the game gets its pictures. Icons are preloaded at the title, so their getters answer at once; a picture that
/// does not exist is none, and a sheet empty. Every holder gets a list of its own, which it may clear.
class SpriteStore : public Singleton<SpriteStore> {
public:
    /// The preload has finished.
    bool IsInit = false;

    Routine InitIE();

    // An index outside a sheet gives its second picture, or its only one.
    SpritePtr GetUiSprite(const std::string& spriteName, int index = 0);
    SpritePtr GetStorySprite(const std::string& spriteName, int index = 0);
    SpritePtr GetInGameIcon(const std::string& name) { return GetUiSprite(name); }
    SpritePtr GetCharSkillIconSprite(PowerSkillPattern charSkillPattern);

    static ELEMENT_ICON GetIconByElement(ELEMENT_TYPE e);
    static ELEMENT_ICON GetIconByElement(ATTACK_TYPE e);
    SpritePtr GetElementIconSprite(ELEMENT_ICON e);
    SpritePtr GetElementIconSprite(ELEMENT_TYPE e) { return GetElementIconSprite(GetIconByElement(e)); }
    SpritePtr GetElementIconSprite(ATTACK_TYPE e) { return GetElementIconSprite(GetIconByElement(e)); }

    SpritePtr GetEquipmentSprite(int equipmentId);
    /// An egg shows the small pack of its monster's rank.
    SpritePtr GetItemSprite(int itemId);
    SpritePtr GetCardSprite(int cardId);
    SpritePtr GetGachaPack(int index, bool smallSprite);
    SpritePtr GetGachaEggSprite(int Rank, bool smallSprite);
    SpritePtr GetGachaCardSprite(int Rank, bool smallSprite);
    SpritePtr GetGachaBoxSprite(int Rank, bool smallSprite);

    // These two take the name in lower case only.
    SpriteList GetEmoSprite(const std::string& name);
    SpriteList GetUiSpriteSheet(const std::string& spriteName);

    // Loaded at first use. `res` is not called for what cannot be loaded, and is called at once for what is cached.
    /// Indexed by CHARACTER_SPRITE.
    Routine GetAllMonsterSprite(int monId, std::function<void(SpriteList)> res);
    Routine GetMonsterShadow(std::function<void(SpriteList)> res);
    Routine GetSkillSprite(int ActiveSkillId, std::function<void(SpritePtr)> res);

    // These never load.
    SpriteList TryGetAllMonsterSprite(int monId) const;
    SpriteList TryGetAllMonsterShadow() const;

private:
    struct Kind {
        const char* assetKey;
        const char* assetPath;
        bool combineWithParentFolderName = false;

        std::string Key(const std::string& name) const;
    };
    static const Kind kUi, kStory, kAllItems, kEmotions, kSkills, kCharacters;

    Routine LoadAllSpriteFromLocalAsset(Kind kind);
    Routine LoadOnFirstUse(Kind kind, std::string name, std::string file, std::function<void(SpriteList)> res);
    SpritePtr LoadSprite(const Kind& kind, const std::string& spriteName, int index = 0);
    const SpriteList& LoadSpriteSheet(const Kind& kind, const std::string& spriteName);
    const SpriteList& Cached(const std::string& key) const;

    std::unordered_map<std::string, SpriteList> commonSpriteList;
};

}  // namespace gf
