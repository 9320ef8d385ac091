#include "field/camera/Lookatcamera.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/ExClass.h"
#include "engine/draw/SpriteRenderer.h"
#include "field/camera/Hillside.h"

namespace gf {
namespace {

constexpr float kLargestCrown = 1.4f;
constexpr float kSunkDepth = 0.2f;
constexpr float kFarthest = 200, kOrdersPerUnit = 100;

constexpr std::pair<std::string_view, int> kOrderByName[] = {
    {"shadow", -2}, {"tailSprite", -1}, {"down", 0}, {"body", 0}, {"headSprite", 1}, {"img", 1}, {"eye", 2},
};

}  // namespace

void Lookatcamera::OnStart() {
    cc = Object::FindActive("terrianCamera");
    splist = object().GetAllInChildren<SpriteRenderer>();
    for (const Ref<SpriteRenderer>& part : splist) {
        if (part->object().name() != "top") continue;
        const float size = ExClass::RandomMeFrom0(kLargestCrown, 1.f);
        part->object().SetLocalScale({size, size, 1});
    }
    const Vec3 place = object().position();
    object().SetPosition({place.x, Hillside::Instance()->HeightAt(place) - kSunkDepth, place.z});
}

void Lookatcamera::UpdateMe() {
    if (ExClass::IsEven(++count) && !splist.empty() && splist.front()->IsVisible()) FaceCamera();
}

void Lookatcamera::FaceCamera() {
    const Vec3 toCamera = cc->position() - object().position();
    object().SetRotation({0, glm::degrees(std::atan2(-toCamera.x, -toCamera.z)), 0});
    const int base = ToInt((kFarthest - glm::length(toCamera)) * kOrdersPerUnit);
    for (const Ref<SpriteRenderer>& part : splist) {
        for (const auto& [name, offset] : kOrderByName) {
            if (part->object().name() == name) part->sortingOrder = base + offset;
        }
    }
}

}  // namespace gf
