#include "engine/window/Renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Fetch.h"
#include "engine/draw/Painting.h"
#include "engine/window/ClipPolygon.h"

namespace gf {
namespace {

constexpr int kMostHalvings = 4;
/// A painting not shown for this many frames gives up its place on the page.
constexpr int kPaintingKeptFrames = 20;
/// A painting that has drifted this far within a pixel, and then moves less than `kAtRest` in a frame, is painted anew.
/// What a camera that eases to a stop still has to go by then is less than the drift, so it is painted once for a stop.
constexpr float kDrift = 1 / 16.f, kAtRest = 1 / 1024.f;
/// Nearer than this, texels count as lying on the pixels.
constexpr float kLinedUp = 1 / 256.f;
/// A page that grows in a frame is painted again in the same frame, and grows again only when its new size was too
/// little for a painting.
constexpr int kMostPaintingPasses = 3;

/// A sprite is halved when it is drawn at less than this many pixels for each of its own, along either side.
constexpr float kHalvedBelow = 0.51f;

/// How often the sprite can be halved and still have about a pixel for each that it covers.
int Halvings(const Quad& quad, float pixelsPerUnit) {
    if (quad.sprite->IsMadeInMemory()) return 0;  // Those are made at the size that they need.
    const Vec2 size = quad.sprite->area().Size();
    // Most are drawn at about their own size: that is told by the squares of the lengths, without their roots. Far
    // enough above the bound that their roots could not have fallen under it.
    constexpr float kSurelyWhole = 1.02f * kHalvedBelow * kHalvedBelow;
    for (const int corner : {1, 3}) {
        const Vec2 source = (quad.source[corner] - quad.source[0]) * size,
                   screen = quad.screen[corner] - quad.screen[0];
        const float sourceSquared = glm::dot(source, source);
        if (sourceSquared > 0 &&
            glm::dot(screen, screen) * pixelsPerUnit * pixelsPerUnit > kSurelyWhole * sourceSquared)
            return 0;
    }
    float zoom = 0;
    for (const int corner : {1, 3}) {
        const float source = glm::length((quad.source[corner] - quad.source[0]) * size);
        if (source > 0) zoom = std::max(zoom, Distance(quad.screen[corner], quad.screen[0]) * pixelsPerUnit / source);
    }
    int halvings = 0;
    for (; zoom > 0 && zoom < kHalvedBelow && halvings < kMostHalvings; zoom *= 2) ++halvings;
    return halvings;
}

/// What of a sprite's source is drawn, when only `kept` of it is not clear. A side that lost nothing stays open: a
/// source may reach a little past the sprite's edge, where sampling repeats the edge.
Rect Drawn(const Rect& kept) {
    constexpr float kOpen = 4;  // Far enough, and near enough to keep the closed sides exact within a texel.
    const Vec2 low = glm::mix(Vec2(-kOpen), kept.Min(), glm::greaterThan(kept.Min(), Vec2(0)));
    const Vec2 high = glm::mix(Vec2(kOpen), kept.Max(), glm::lessThan(kept.Max(), Vec2(1)));
    return Rect::FromCorners(low, high);
}

/// Whether the corners `by` make an upright rectangle, from corner 0 along x to corner 1, and `along` follows them
/// evenly, so that a part of that rectangle is shown by the same part of `along`.
bool IsUprightAndEven(const Corners& by, const Corners& along) {
    const Corners &s = by, &p = along;
    return s[0].y == s[1].y && s[1].x == s[2].x && s[2].y == s[3].y && s[3].x == s[0].x && s[0].x != s[2].x &&
           s[0].y != s[2].y &&
           glm::all(glm::lessThan(glm::abs(p[0] + p[2] - p[1] - p[3]), Vec2(1e-4f) * glm::abs(p[2] - p[0]) + 1e-6f));
}

/// Cuts a quad to `keep`, where its corners `by` make an upright rectangle, from corner 0 along x to corner 1 and
/// along y to corner 3, and `along` follows them evenly. False when nothing is left.
bool CutUpright(Corners& by, Corners& along, const Rect& keep) {
    const Rect kept = Rect::FromCorners(by[0], by[2]).Intersection(keep);
    if (kept.width <= 0 || kept.height <= 0) return false;
    const Corners from = by, carried = along;
    for (size_t i = 0; i < by.size(); ++i) {
        by[i] = glm::clamp(from[i], kept.Min(), kept.Max());
        const Vec2 share = (by[i] - from[0]) / (from[2] - from[0]);
        along[i] = carried[0] + share.x * (carried[1] - carried[0]) + share.y * (carried[3] - carried[0]);
    }
    return true;
}

/// With colour multiplied by alpha, adding light is the same blend with an alpha of 0.
Pixel VertexColor(const Quad& quad) {
    const auto faded = [&](uint8_t channel) { return static_cast<uint8_t>(channel * quad.tint.a / 255); };
    return {faded(quad.tint.r), faded(quad.tint.g), faded(quad.tint.b),
            quad.blend == Blend::Additive ? uint8_t{0} : quad.tint.a};
}

}  // namespace

Vec2 Renderer::ToPixels(Vec2 point) const {
    const Vec2 share = (point - from_.Min()) / from_.Size();
    return to_.Min() + Vec2(share.x, 1 - share.y) * to_.Size();
}

void Renderer::SetClip(const Rect& rect) {
    const glm::ivec2 topLeft = glm::round(ToPixels({rect.x, rect.Max().y}));
    const glm::ivec2 bottomRight = glm::round(ToPixels({rect.Max().x, rect.y}));
    SetClip(topLeft, glm::max(bottomRight - topLeft, 1));
}

void Renderer::SetClip(glm::ivec2 topLeft, glm::ivec2 size) {
    // Every triangle is cut to the clip before it is handed on, so SDL need not clip: a change of its clip would end
    // the batch, at the cost of a draw call.
    clipPixels_ = {Vec2(topLeft).x, Vec2(topLeft).y, Vec2(size).x, Vec2(size).y};
}

void Renderer::Draw(const DrawList& list, const Rect& viewport, bool exact) {
    ++frame_;
    drawCalls_ = triangles_ = 0;
    from_ = list.area();
    to_ = viewport;
    // A field's frame has a few tens of paintings among a thousand quads: they are picked out once.
    // Each is found by its id once: what is kept of it stays put until it is let go, and it is not let go while shown.
    shownPaintings_.clear();
    size_t distinct = 0;
    for (const Quad& quad : list.quads()) {
        if (!quad.painting) continue;
        Painted& painted = paintings_[quad.painting->id()];
        distinct += std::exchange(painted.lastFrame, frame_) != frame_;
        shownPaintings_.push_back({&quad, &painted});
    }
    // A page that grows loses what was painted on it, and that is painted again.
    for (int pass = 0; pass < kMostPaintingPasses; ++pass) {
        wanted_ = {};
        for (const auto& [quad, painted] : shownPaintings_) Prepare(*quad, *painted, exact);
        StopPainting();
        if (pass + 1 == kMostPaintingPasses) break;
        bool grown = false;
        for (const bool opaque : {false, true}) {
            const Wanted& wanted = wanted_[opaque];
            if (wanted.area > 0 && pages_.Grow(wanted.area, wanted.tallest, opaque)) grown = true;
        }
        if (!grown) break;
    }
    // While the camera stays over the same ground, every painting kept is shown, and none is let go.
    if (paintings_.size() > distinct) LetGo(frame_ - kPaintingKeptFrames);
    ChooseFiltering();

    SDL_SetRenderDrawColor(&target_, 0, 0, 0, 255);
    SDL_RenderClear(&target_);
    SetClip(list.area());
    // Filling a background that the ground hides everywhere would cost llvmpipe a pass over every pixel. A painting
    // that found no room is not shown, and the background must then show in its place.
    if (!list.backgroundHidden || !AllPainted()) {
        const Pixel background = Pixel::From(list.background);
        SDL_SetRenderDrawColor(&target_, background.r, background.g, background.b, 255);
        const SDL_FRect area{clipPixels_.x, clipPixels_.y, clipPixels_.width, clipPixels_.height};
        SDL_RenderFillRectF(&target_, &area);
    }
    DrawQuads(list);
    atlas_.EndFrame();
}

void Renderer::StopPainting() {
    if (!paintingOn_) return;
    Flush();
    SDL_SetRenderTarget(&target_, nullptr);
    paintingOn_ = nullptr;
}

bool Renderer::AllPainted() const {
    return std::ranges::all_of(shownPaintings_, [](const Shown& shown) { return shown.painted->place.has_value(); });
}

void Renderer::NoteNewScene() {
    atlas_.Tidy();
    LetGo(frame_ + 1);
}

void Renderer::LetGo(int unusedSince) {
    std::erase_if(paintings_, [&](const auto& entry) {
        const Painted& painted = entry.second;
        if (painted.lastFrame >= unusedSince) return false;
        if (painted.place) pages_.Give(*painted.place);
        return true;
    });
}

void Renderer::ChooseFiltering() {
    // A page or two: a list beats a map.
    thread_local std::vector<std::pair<SDL_Texture*, bool>> allAligned;
    allAligned.clear();
    for (const auto& [quad, painted] : shownPaintings_) {
        if (!painted->place) continue;
        const auto found = std::ranges::find(allAligned, painted->place->page, &std::pair<SDL_Texture*, bool>::first);
        if (found == allAligned.end()) {
            allAligned.emplace_back(painted->place->page, painted->aligned);
        } else {
            found->second = found->second && painted->aligned;
        }
    }
    // Taking the nearest texel then gives the very pixels that filtering would, for less work.
    // Setting a page's mode costs the graphics library a change of the texture's state even when it stays the same.
    for (const auto& [page, aligned] : allAligned) {
        const SDL_ScaleMode mode = aligned ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode now{};
        if (SDL_GetTextureScaleMode(page, &now) != 0 || now != mode) SDL_SetTextureScaleMode(page, mode);
    }
}

void Renderer::DrawQuads(const DrawList& list) {
    // A quad's sprite and its place on the atlas lie scattered in memory, and drawing would wait for each to come from
    // it: the sprite is fetched sixteen quads ahead, and its place, found by the sprite's id, eight ahead.
    constexpr size_t kAhead = 8;
    const std::vector<Quad>& quads = list.quads();
    std::array<int, 2 * kAhead> halvings{};
    const auto lookAhead = [&](size_t at) {
        halvings[at % halvings.size()] = HalvingsOf(quads[at]);
        if (quads[at].sprite) atlas_.FetchPlace(*quads[at].sprite, halvings[at % halvings.size()]);
    };
    for (size_t at = 0; at < std::min(kAhead, quads.size()); ++at) lookAhead(at);
    Rect clip = list.area();
    // The list's paintings come in the order in which they were picked out.
    auto shown = shownPaintings_.begin();
    for (size_t i = 0; i < quads.size(); ++i) {
        if (i + 2 * kAhead < quads.size() && quads[i + 2 * kAhead].sprite)
            Fetch(quads[i + 2 * kAhead].sprite, sizeof(Sprite));
        if (i + kAhead < quads.size()) lookAhead(i + kAhead);
        const Quad& quad = quads[i];
        if (list.ClipOf(quad) != clip) SetClip(clip = list.ClipOf(quad));
        if (quad.painting) {
            AppendPainting(quad, *shown++->painted);
        } else {
            Append(quad, halvings[i % halvings.size()]);
        }
    }
    Flush();
}

int Renderer::HalvingsOf(const Quad& quad) const { return quad.sprite ? Halvings(quad, to_.width / from_.width) : 0; }

void Renderer::Prepare(const Quad& quad, Painted& painted, bool exact) {
    const Painting& painting = *quad.painting;
    if (painted.place && !pages_.Holds(*painted.place)) painted.place.reset();
    // A texel for each pixel that it covers, lined up with the pixels. It is shown upright, so corner 3 is top left.
    const Vec2 pixelsPerUnit = to_.Size() / from_.Size();
    const Vec2 shown =
        glm::min(Vec2(Distance(quad.screen[1], quad.screen[0]) / Distance(quad.source[1], quad.source[0]),
                      Distance(quad.screen[3], quad.screen[0]) / Distance(quad.source[3], quad.source[0])) *
                     pixelsPerUnit,
                 Vec2(PaintingPages::kMostSize - 2));
    const Vec2 topLeft = ToPixels(quad.screen[3]) - Vec2(quad.source[3].x, 1 - quad.source[3].y) * shown;
    const Vec2 phase = topLeft - glm::floor(topLeft);
    const bool resized = glm::any(glm::greaterThan(glm::abs(shown - painted.shown), Vec2(kLinedUp)));
    const bool drifted = glm::any(glm::greaterThan(glm::abs(phase - painted.phase), Vec2(kDrift)));
    const bool atRest = glm::all(glm::lessThan(glm::abs(phase - painted.lastPhase), Vec2(kAtRest)));
    painted.lastPhase = phase;
    painted.aligned = !resized && glm::all(glm::lessThan(glm::abs(phase - painted.phase), Vec2(kLinedUp)));
    if (resized || !painted.place) {
        if (painted.place) pages_.Give(*painted.place);
        const glm::ivec2 texels = glm::ivec2(glm::ceil(shown)) + 1;
        painted.place = pages_.Take(texels, painting.opaque);
        if (!painted.place) {
            LetGo(frame_);
            painted.place = pages_.Take(texels, painting.opaque);
        }
        if (!painted.place) {
            Wanted& wanted = wanted_[painting.opaque];
            wanted.area += int64_t{texels.x} * texels.y;
            wanted.tallest = std::max(wanted.tallest, texels.y);
            return;
        }
        painted.shown = shown;
    } else if (!(drifted && (exact || atRest))) {
        return;
    }

    painted.phase = phase;
    painted.aligned = true;
    // Paintings on one page go in one draw call: each is cut to its own place here, and the places do not overlap, so
    // clearing one need not wait for what is drawn on another.
    const PaintingPages::Place& place = *painted.place;
    if (paintingOn_ != place.page) {
        Flush();
        SDL_SetRenderTarget(&target_, place.page);
        SDL_RenderSetClipRect(&target_, nullptr);
        paintingOn_ = place.page;
    }
    const SDL_Rect slot{place.corner.x, place.corner.y, place.size.x, place.size.y};
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, 0);
    SDL_RenderFillRect(&target_, &slot);
    const DrawList content = painting.Content();
    const Rect from = from_, to = to_;
    from_ = content.area();
    to_ = {Vec2(place.corner).x + phase.x, Vec2(place.corner).y + phase.y, shown.x, shown.y};
    const Rect whole = Rect::FromCorners(place.corner, place.corner + place.size);
    for (const Quad& each : content.quads()) {
        const Rect& clip = content.ClipOf(each);
        clipPixels_ = whole.Intersection(Rect::FromCorners(ToPixels(clip.Min()), ToPixels(clip.Max())));
        Append(each, HalvingsOf(each));
    }
    from_ = from, to_ = to;
}

void Renderer::Append(const Quad& quad, int halvings) {
    if (quad.painting) return AppendPainting(quad);
    const Atlas::Place* place = atlas_.Find(*quad.sprite, halvings);
    while (!place) {
        Flush();
        if (!atlas_.MakeRoom()) return;
        place = atlas_.Find(*quad.sprite, halvings);
    }
    if (place->kept.width <= 0) return;  // All of it is clear.
    const Rect drawn = Drawn(place->kept);
    if (std::ranges::all_of(quad.source, [&](Vec2 source) { return drawn.Contains(source); })) {
        return Append(quad.screen, quad.source, VertexColor(quad), place->page, place->area, place->kept);
    }
    if (IsUprightAndEven(quad.source, quad.screen)) {
        // The same rectangle, less its clear margin.
        Corners cut = quad.source, screen = quad.screen;
        if (!CutUpright(cut, screen, drawn)) return;
        return Append(screen, cut, VertexColor(quad), place->page, place->area, place->kept);
    }
    // Otherwise each half is cut on its own, as each maps the sprite evenly.
    UsePage(place->page);
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {ToPixels(quad.screen[i]), quad.source[i], VertexColor(quad)};
    thread_local std::vector<Vertex> polygon;
    for (const auto& half : Halves(corners)) {
        polygon.assign(half.begin(), half.end());
        ClipPolygon(polygon, drawn, &Vertex::source);
        for (Vertex& vertex : polygon) vertex.source = OnPage(vertex.source, place->area, place->kept);
        AppendClipped(polygon);
    }
}

void Renderer::AppendPainting(const Quad& quad) {
    // A painting within a painting is not painted.
    if (const auto found = paintings_.find(quad.painting->id()); found != paintings_.end())
        AppendPainting(quad, found->second);
}

void Renderer::AppendPainting(const Quad& quad, const Painted& painted) {
    if (!painted.place) return;
    const Vec2 pageSize = painted.place->pageSize;
    const Vec2 corner = (Vec2(painted.place->corner) + painted.phase) / pageSize;
    Append(quad.screen, quad.source, VertexColor(quad), painted.place->page,
           Rect::FromCorners(corner, corner + painted.shown / pageSize), DrawList::kWholeSprite);
}

Vec2 Renderer::OnPage(Vec2 source, const Rect& area, const Rect& kept) {
    const Vec2 share = (source - kept.Min()) / kept.Size();
    return area.Min() + Vec2(share.x, 1 - share.y) * area.Size();
}

void Renderer::UsePage(SDL_Texture* page) {
    if (page != page_) Flush();
    page_ = page;
}

void Renderer::Append(const Corners& screen, const Corners& source, Pixel color, SDL_Texture* page, const Rect& area,
                      const Rect& kept) {
    UsePage(page);
    std::array<Vertex, 4> corners;
    bool inside = true;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {ToPixels(screen[i]), OnPage(source[i], area, kept), color};
        inside = inside && clipPixels_.Contains(corners[i].position);
    }
    if (!inside) {
        Corners position, onPage;
        for (size_t i = 0; i < corners.size(); ++i) position[i] = corners[i].position, onPage[i] = corners[i].source;
        // An upright rectangle, as the ground's paintings are, stays one when it is cut to the clip.
        if (!IsUprightAndEven(position, onPage)) {
            for (const auto& half : Halves(corners)) AppendClipped(half);
            return;
        }
        if (!CutUpright(position, onPage, clipPixels_)) return;
        for (size_t i = 0; i < corners.size(); ++i) corners[i] = {position[i], onPage[i], color};
    }
    AddFan(corners);
}

std::array<std::array<Renderer::Vertex, 3>, 2> Renderer::Halves(const std::array<Vertex, 4>& corners) {
    return {{{corners[0], corners[1], corners[2]}, {corners[0], corners[2], corners[3]}}};
}

void Renderer::AppendClipped(std::span<const Vertex> corners) {
    // Most of the cells of what is drawn in depth lie wholly within the clip.
    if (std::ranges::all_of(corners, [&](const Vertex& v) { return clipPixels_.Contains(v.position); })) {
        return AddFan(corners);
    }
    thread_local std::vector<Vertex> polygon;
    polygon.assign(corners.begin(), corners.end());
    ClipPolygon(polygon, clipPixels_);
    if (polygon.size() >= 3) AddFan(polygon);
}

void Renderer::AddFan(std::span<const Vertex> corners) {
    // As triangles, each corner once for each that it is in: SDL hands the graphics library the corners so whatever it
    // is given, and checks every index that it is given against the corners first.
    if (corners.size() < 3) return;
    const size_t triangles = corners.size() - 2;
    if (used_ + 3 * triangles > vertices_.size())
        vertices_.resize(std::max(2 * vertices_.size(), used_ + 3 * triangles));
    Vertex* to = vertices_.data() + used_;
    for (size_t i = 1; i <= triangles; ++i, to += 3) {
        to[0] = corners[0], to[1] = corners[i], to[2] = corners[i + 1];
    }
    used_ += 3 * triangles;
}

void Renderer::Flush() {
    if (used_ == 0) return;
    const Vertex& first = vertices_.front();
    const int count = static_cast<int>(used_);
    SDL_RenderGeometryRaw(&target_, page_, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.source.x,
                          sizeof(Vertex), count, nullptr, 0, 0);
    ++drawCalls_;
    triangles_ += count / 3;
    used_ = 0;
}

}  // namespace gf
