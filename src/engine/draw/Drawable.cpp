#include "engine/draw/Drawable.h"

#include <algorithm>
#include <tuple>

#include "engine/canvas/Canvas.h"
#include "engine/draw/Camera.h"

namespace gf {
namespace {

std::vector<Drawable*> gEnabled;

struct Placed {
    std::tuple<DrawLayer, int, float, int> order;
    const Drawable* drawable;
};

}  // namespace

void Drawable::DrawAll(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    list.background = camera->background;
    const WorldView view{camera->WorldToScreen(), camera->View()};

    static std::vector<Placed> shown;
    shown.clear();
    for (const Drawable* d : gEnabled) {
        if (d->onCanvas_ || !d->MayShowIn(view.visible)) continue;
        shown.push_back({{d->layer, d->sortingOrder, -d->object().position().z, -d->instanceId()}, d});
    }
    std::ranges::sort(shown, {}, &Placed::order);
    for (const Placed& placed : shown) placed.drawable->Draw(list, view);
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
