/*
 * Answers questions about a map's surroundings: whether a point is near a warp or a character,
 * which loops are heard there and how loud. The position list is built by InitWarpAndNpcPosition,
 * and IsNearNpcOrWarp finds nothing until that or AddNpcPosi has filled it. At start the lamps are
 * switched off where light is not allowed.
 */
#include "field/map/Map.h"

#include <algorithm>

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "field/actor/Player.h"
#include "field/map/scenery/PointLight.h"
#include "presentation/sound/Sound.h"

namespace gf {
namespace {

constexpr int kFirstInnerTownId = 100000, kLastInnerTownId = 199999;
constexpr float kAmbienceReach = 10;
constexpr float kLoudestAmbience = 0.5f;

}  // namespace

void Map::OnStart() {
    if (allowLight || ExClass::IsBetween(static_cast<int>(currentMap), kFirstInnerTownId, kLastInnerTownId)) return;
    for (const Ref<PointLight>& light : object().GetAllInChildren<PointLight>()) ExClass::Off(light);
}

void Map::InitWarpAndNpcPosition() {
    npcAndWarpList.clear();
    for (const Ref<Object>& group : {ExClass::Parts(object())->Get("warp"), object().Find("npc_ref")}) {
        if (!group) continue;
        for (const auto& child : group->children()) AddNpcPosi(child->position());
    }
}

bool Map::IsNearNpcOrWarp(Vec2 v, float dist) const {
    return std::ranges::any_of(npcAndWarpList, [&](Vec2 point) { return Distance(point, v) <= dist; });
}

bool Map::isCurrentInTown() const { return ExClass::IsInTown(currentMap); }

std::vector<std::pair<AMBIENT, float>> Map::AmbienceAt(Vec2 listener) const {
    std::vector<std::pair<AMBIENT, float>> loops;
    for (const AMBData& source : ambData) {
        // Volume falls evenly with distance: 0.5 at the source, 0.3 at distance 4, 0 at 10. Beyond
        // that it goes negative and is passed on unclamped.
        const float volume = (1 - Distance(source.vec(), listener) / kAmbienceReach) * kLoudestAmbience;
        const auto loop = std::ranges::find(loops, source.a, &std::pair<AMBIENT, float>::first);
        if (loop == loops.end()) {
            loops.emplace_back(source.a, volume);
        } else {
            // Of several sources of one kind the loudest, which is the nearest, counts; adding
            // them up would make a loop swell between two sources.
            loop->second = std::max(loop->second, volume);
        }
    }
    return loops;
}

void Map::ProcessAmbientSound() {
    if (ambData.empty()) return Sound::Instance()->StopAllAmb();
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player) return;
    currentP = player->object().position();
    for (const auto& [kind, volume] : AmbienceAt(currentP)) Sound::Instance()->PlayAMB(kind, volume);
}

}  // namespace gf
