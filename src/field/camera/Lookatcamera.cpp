/*
 * Stands a billboard slightly below the terrain's surface at start, gives its crown a random size,
 * and collects the sprites and the camera that later updates work on. On every second update,
 * while the first sprite is visible, FaceCamera turns the object and sorts its parts; it does
 * nothing if no camera was found at start.
 */
#include "field/camera/Lookatcamera.h"

#include <glm/trigonometric.hpp>

#include "core/ExClass.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshTerrain.h"
#include "engine/draw/SpriteRenderer.h"

namespace gf {
namespace {

constexpr float kLargestCrown = 1.4f;
constexpr float kSunkDepth = 0.2f;
constexpr float kFarthest = 200, kOrdersPerUnit = 100;

// The offsets keep a billboard's parts in order around a shared base; a part with another name
// keeps the order it has.
constexpr std::pair<std::string_view, int> kOrderByName[] = {
    {"shadow", -2}, {"tailSprite", -1}, {"down", 0}, {"body", 0}, {"headSprite", 1}, {"img", 1}, {"eye", 2},
};

}  // namespace

void Lookatcamera::OnStart() {
    if (const Ref<Object> camera = Object::FindActive("terrianCamera")) cc = camera->Get<Camera>();
    splist = object().GetAllInChildren<SpriteRenderer>();
    for (const Ref<SpriteRenderer>& part : splist) {
        if (part->object().name() != "top") continue;
        const float size = ExClass::RandomMeFrom0(kLargestCrown, 1.f);
        part->object().SetLocalScale({size, size, 1});
    }
    if (!splist.empty()) rebss = splist.front();
    const Vec3 place = object().position();
    if (const Ref<MeshTerrain> terrain = MeshTerrain::Active()) {
        object().SetPosition({place.x, terrain->HeightAt(place) - kSunkDepth, place.z});
    }
}

void Lookatcamera::UpdateMe() {
    if (ExClass::IsEven(++count) && rebss && rebss->IsVisible()) FaceCamera();
}

void Lookatcamera::FaceCamera() {
    if (!cc) return;
    // Looking at the camera's x and z at its own height: the billboard turns about the vertical axis alone, its face
    // (the side that an unturned camera sees) toward the camera.
    const Vec3 camera = cc->object().position(), place = object().position();
    object().SetRotation({0, glm::degrees(std::atan2(place.x - camera.x, place.z - camera.z)), 0});
    // Nearer means higher: at distance 50 the base is (200 - 50) * 100 = 15000, at 60 it is 14000.
    const int base = ToInt((kFarthest - Distance(camera, place)) * kOrdersPerUnit);
    for (const Ref<SpriteRenderer>& part : splist) {
        for (const auto& [name, offset] : kOrderByName) {
            if (part->object().name() == name) part->sortingOrder = base + offset;
        }
    }
}

}  // namespace gf
