#include "engine/draw/Drawable.h"

#include <algorithm>
#include <bit>

#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"

namespace gf {
namespace {

std::vector<Drawable*> gEnabled;

/// Layer, sorting order, z and age, packed so that one comparison sorts by all four.
using Order = unsigned __int128;

struct Placed {
    Order order;
    const Drawable* drawable;
};

Order OrderOf(const Drawable& drawable) {
    constexpr uint32_t kSign = 1u << 31;
    const auto nearness = std::bit_cast<uint32_t>(0 - drawable.object().position().z);
    const uint32_t keys[] = {
        static_cast<uint32_t>(drawable.layer), static_cast<uint32_t>(drawable.sortingOrder) ^ kSign,
        nearness & kSign ? ~nearness : nearness | kSign, static_cast<uint32_t>(-drawable.instanceId())};
    Order order = 0;
    for (const uint32_t key : keys) order = order << 32 | key;
    return order;
}

/// In a crowd, most of the time would go to waiting for scattered drawables and their objects to come from memory.
template <class List, class Projection = std::identity>
void FetchAhead(const List& list, size_t now, Projection drawableOf = {}) {
    constexpr size_t kAhead = 4, kCacheLine = 64;
    const auto fetch = [](const void* start, size_t bytes) {
        for (size_t at = 0; at < bytes; at += kCacheLine) __builtin_prefetch(static_cast<const char*>(start) + at);
    };
    if (now + 2 * kAhead >= list.size()) return;
    fetch(std::invoke(drawableOf, list[now + 2 * kAhead]), 2 * sizeof(Drawable));
    fetch(&std::invoke(drawableOf, list[now + kAhead])->object(), sizeof(Object));
}

}  // namespace

void Drawable::DrawAll(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    list.background = camera->background;
    const WorldView view{camera->WorldToScreen(), camera->View()};

    static std::vector<Placed> shown;
    shown.clear();
    for (size_t i = 0; i < gEnabled.size(); ++i) {
        FetchAhead(gEnabled, i);
        const Drawable* d = gEnabled[i];
        if (d->onCanvas_ || !d->MayShowIn(view.visible)) continue;
        shown.push_back({OrderOf(*d), d});
    }
    std::ranges::sort(shown, {}, &Placed::order);
    for (size_t i = 0; i < shown.size(); ++i) {
        FetchAhead(shown, i, &Placed::drawable);
        shown[i].drawable->Draw(list, view);
    }
}

void Drawable::DrawOnCanvas(DrawList& list, const Affine& toScreen) const {
    const WorldView view{toScreen, {-toScreen.origin.x, -toScreen.origin.y, Screen::kWidth, Screen::kHeight}};
    if (onCanvas_ && enabled() && MayShowIn(view.visible)) Draw(list, view);
}

bool Drawable::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return camera && IsActiveAndEnabled() && MayShowIn(camera->View());
}

void Drawable::OnEnable() {
    index_ = gEnabled.size();
    gEnabled.push_back(this);
    Drawable::OnParentChanged();
}

void Drawable::OnParentChanged() { onCanvas_ = static_cast<bool>(object().GetInParents<Canvas>()); }

void Drawable::OnDisable() {
    gEnabled[index_] = gEnabled.back();
    gEnabled[index_]->index_ = index_;
    gEnabled.pop_back();
}

}  // namespace gf
