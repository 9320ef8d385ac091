#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace gf {

/// Cuts a convex polygon down to the part of it inside `rect`, its corners still in order. A vertex has a `position`
/// and a `source`, and `by` names the one that is cut: the other is carried along in proportion. What else a vertex has
/// comes from the corner before the cut.
template <class Vertex>
void ClipPolygon(std::vector<Vertex>& polygon, const Rect& rect, Vec2 Vertex::* by = &Vertex::position) {
    thread_local std::vector<Vertex> kept;
    for (int axis = 0; axis < 2; ++axis) {
        for (const bool isLow : {true, false}) {
            const float edge = isLow ? rect.Min()[axis] : rect.Max()[axis];
            const auto inside = [&](const Vertex& v) { return isLow ? (v.*by)[axis] >= edge : (v.*by)[axis] <= edge; };
            kept.clear();
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
                if (inside(from)) kept.push_back(from);
                if (inside(from) == inside(to)) continue;
                const float t = (edge - (from.*by)[axis]) / ((to.*by)[axis] - (from.*by)[axis]);
                Vertex& cut = kept.emplace_back(from);
                cut.position = glm::mix(from.position, to.position, t);
                cut.source = glm::mix(from.source, to.source, t);
                (cut.*by)[axis] = edge;
            }
            polygon.swap(kept);
        }
    }
}

}  // namespace gf
