#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/GlobalEnum.h"
#include "data/Records.h"
#include "engine/assets/Sprite.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

namespace gf {

class ObjectPart;
struct MPickupGachas;

/// What the gacha menu's pages and the home menu's previews show alike.
namespace GachaDisplay {

/// A character, a piece of equipment or a card that a gacha features.
struct Prize {
    int rank = 1;
    std::string name;
    /// Empty for a card.
    std::string abilities;
    /// None for a character.
    SpritePtr picture;
    /// The character, or the one on the card.
    std::shared_ptr<MMonster> monster;
};

/// None for an id that names nothing of that kind.
std::optional<Prize> FindPrize(GACHA_TYPE kind, int id);
/// The percent of each rank. Empty when its box has no table.
std::map<int, int> Rates(const MPickupGachas& gacha);

/// The name, the line of rates and the background.
void ShowBanner(ObjectPart& parts, const MPickupGachas& gacha);
/// The large picture and the stars. An unknown prize has no picture and one star.
Routine ShowPrize(Ref<ObjectPart> parts, GACHA_TYPE kind, int id);
/// Shows the part with that monster's icon, or hides it when there is no monster.
Routine ShowMonster(Ref<Object> part, std::shared_ptr<MMonster> monster);
/// Shows the part with that picture, or hides it when there is none.
void ShowPicture(Ref<Object> part, SpritePtr picture);

}  // namespace GachaDisplay

}  // namespace gf
