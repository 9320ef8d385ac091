#include "engine/draw/WorldPass.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <span>

#include "engine/base/Fetch.h"
#include "engine/draw/Blur.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"

namespace gf {
namespace {

std::vector<Drawable*> gMoving;

/// Layer, sorting order, z and age, packed so that one comparison sorts by all four.
using Order = unsigned __int128;

struct Placed {
    Order order;
    const Drawable* drawable;
    /// How much of it to fetch ahead of drawing it.
    uint32_t footprint;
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
void FetchAhead(const std::vector<Drawable*>& list, size_t now) {
    constexpr size_t kAhead = 4;
    if (now + 2 * kAhead >= list.size()) return;
    Fetch(list[now + 2 * kAhead], 2 * sizeof(Drawable));
    list[now + kAhead]->object().FetchPlacement();
}

/// Drawing reads more of a drawable than the choice of what to draw does, and what its members point to.
void FetchAheadOfDrawing(const std::vector<Placed>& shown, size_t now) {
    constexpr size_t kAhead = 4;
    if (now + 2 * kAhead < shown.size()) Fetch(shown[now + 2 * kAhead].drawable, shown[now + 2 * kAhead].footprint);
    if (now + kAhead >= shown.size()) return;
    const Drawable& soon = *shown[now + kAhead].drawable;
    soon.object().FetchPlacement();
    soon.FetchParts();
}

/// Sorts by order a byte at a time from the lowest, leaving out the bytes that all orders share: of the 128 bits,
/// only a few tens differ among a frame's drawables. The orders differ, so that the result is what any sort gives.
void SortByOrder(std::vector<Placed>& placed) {
    constexpr size_t kFewest = 256, kDigits = sizeof(Order), kValues = 256;
    if (placed.size() < kFewest) {
        std::ranges::sort(placed, {}, &Placed::order);
        return;
    }
    // From a half of 64 bits: a shift of all 128 takes several instructions, for every drawable and byte.
    constexpr size_t kHalf = sizeof(uint64_t);
    const auto digit = [](const Placed& p, size_t at) {
        const auto half = static_cast<uint64_t>(at < kHalf ? p.order : p.order >> 64);
        return static_cast<uint8_t>(half >> (8 * (at % kHalf)));
    };
    static std::array<std::array<uint32_t, kValues>, kDigits> counts;
    for (auto& count : counts) count.fill(0);
    for (const Placed& p : placed) {
        const auto low = static_cast<uint64_t>(p.order), high = static_cast<uint64_t>(p.order >> 64);
        for (size_t at = 0; at < kHalf; ++at) {
            ++counts[at][static_cast<uint8_t>(low >> (8 * at))];
            ++counts[kHalf + at][static_cast<uint8_t>(high >> (8 * at))];
        }
    }
    static std::vector<Placed> spare;
    spare.resize(placed.size());
    for (size_t at = 0; at < kDigits; ++at) {
        std::array<uint32_t, kValues>& starts = counts[at];
        if (starts[digit(placed.front(), at)] == placed.size()) continue;
        uint32_t start = 0;
        for (uint32_t& count : starts) start += std::exchange(count, start);
        for (const Placed& p : placed) spare[starts[digit(p, at)]++] = p;
        placed.swap(spare);
    }
}

void DrawPieces(DrawList& list, const WorldView& view, std::span<const WorldPiece> pieces) {
    if (view.lens) {
        for (const WorldPiece& piece : pieces) piece.Draw(list, view);
        return;
    }
    for (const WorldPiece& piece : pieces) {
        list.Add(*piece.sprite, view.toScreen * piece.toWorld, piece.local, piece.tint, piece.source, piece.blend);
    }
}

WorldView ViewOf(const Camera& camera, Lens& lens) {
    if (camera.perspective) lens = camera.lens();
    return {camera.WorldToScreen(), camera.View(), camera.perspective ? &lens : nullptr};
}

/// The faint copies that a camera's enabled blur draws before each drawable, moved to each side; none without one.
struct Softening {
    std::array<Lens, 4> lenses;
    std::array<WorldView, 4> views;
    bool on = false;

    Softening(const Camera& camera, const WorldView& view) {
        const Ref<Blur> blur = camera.object().Get<Blur>();
        if (!view.lens || !blur || !blur->enabled()) return;
        on = true;
        const Vec2 sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (size_t i = 0; i < lenses.size(); ++i) {
            lenses[i] = *view.lens;
            lenses[i].centre += sides[i] * blur->radius;
            lenses[i].fade = blur->strength;
            views[i] = {view.toScreen, view.visible, &lenses[i]};
        }
    }
};

}  // namespace

/// The cells of a still drawable's pieces in depth. The field's lens only moves across, and cutting the pieces again
/// would cost several times as much as drawing them.
struct Deep {
    /// A lens that has moved this far across since the cut has lengths on the screen that differ enough to want other
    /// cuts.
    static constexpr float kMostShift = 2;

    Lens lens;
    float pixelsPerUnit = 0;
    /// False when the pieces must be cut every time.
    bool keeps = false;
    std::vector<KeptCell> cells;
    /// How many of them each piece has.
    std::vector<uint32_t> counts;

    void Draw(DrawList& list, const Lens& now, std::span<const WorldPiece> pieces) {
        if (pixelsPerUnit != Screen::pixelsPerUnit || !now.MovedAcross(lens, kMostShift)) Cut(now, pieces);
        if (!keeps) {
            for (const WorldPiece& piece : pieces)
                now.Draw(list, *piece.sprite, piece.DeepCorners(), piece.tint, piece.blend);
            return;
        }
        size_t first = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const WorldPiece& piece = pieces[i];
            now.DrawKept(list, *piece.sprite, std::span(cells).subspan(first, counts[i]), piece.tint, piece.blend);
            first += counts[i];
        }
    }

    void Cut(const Lens& now, std::span<const WorldPiece> pieces) {
        lens = now;
        pixelsPerUnit = Screen::pixelsPerUnit;
        cells.clear();
        counts.clear();
        keeps = true;
        for (const WorldPiece& piece : pieces) {
            const size_t before = cells.size();
            if (piece.tint.a > 0 && !now.Keep(piece.DeepCorners(), cells)) {
                keeps = false;
                return;
            }
            counts.push_back(static_cast<uint32_t>(cells.size() - before));
        }
    }
};

/// The still drawables, in drawing order, and their pieces, in one place: a frame reads their pieces without visiting
/// them, and need not sort them again.
struct StillList {
    struct Kept {
        Order order = 0;
        Rect bounds;
        /// Null once it has left the list.
        Drawable* drawable;
        /// What its pieces were worked out from.
        uint32_t placements = 0;
        int sortingOrder = 0;
        DrawLayer layer = DrawLayer::backdrop;
        bool due = true, perspective = false;
        uint32_t first = 0, count = 0;
        /// Its pieces as a lens cut them, for as long as that lens only moves across.
        std::unique_ptr<Deep> deep;
    };

    static void Add(Drawable& drawable) {
        drawable.index_ = kept.size();
        kept.push_back({.drawable = &drawable});
        unsorted = true;
    }

    static void Remove(const Drawable& drawable) {
        kept[drawable.index_].drawable = nullptr;
        gone = unsorted = true;
    }

    /// Works out again the pieces of those that have changed, and restores the drawing order.
    static void Refresh() {
        if (std::exchange(gone, false)) std::erase_if(kept, [](const Kept& k) { return !k.drawable; });
        for (size_t i = 0; i < kept.size(); ++i) {
            constexpr size_t kAhead = 4;
            if (i + 2 * kAhead < kept.size()) Fetch(kept[i + 2 * kAhead].drawable, 2 * sizeof(Drawable));
            if (i + kAhead < kept.size()) kept[i + kAhead].drawable->object().FetchPlacement();
            Kept& k = kept[i];
            const Drawable& d = *k.drawable;
            if (k.due || d.layer != k.layer || d.sortingOrder != k.sortingOrder || d.perspective != k.perspective ||
                d.object().placements() != k.placements || d.ChangedSincePlaced()) {
                Rebuild(k);
            }
        }
        if (unsorted) {
            std::ranges::sort(kept, {}, &Kept::order);
            for (size_t i = 0; i < kept.size(); ++i) kept[i].drawable->index_ = i;
            unsorted = false;
        }
        if (unused > pieces.size() / 2) Compact();
    }

    static void Rebuild(Kept& k) {
        static std::vector<WorldPiece> fresh;
        fresh.clear();
        const Drawable& d = *k.drawable;
        k.bounds = d.PlaceInWorld(fresh);
        const Order order = OrderOf(d);
        // A leaning tree moves in depth, but seldom past its neighbours: the list is sorted again only when it does.
        const size_t at = static_cast<size_t>(&k - kept.data());
        unsorted |= order != k.order &&
                    ((at > 0 && order < kept[at - 1].order) || (at + 1 < kept.size() && kept[at + 1].order < order));
        k.order = order;
        k.placements = d.object().placements();
        k.layer = d.layer;
        k.sortingOrder = d.sortingOrder;
        k.perspective = d.perspective;
        if (k.deep) k.deep->pixelsPerUnit = 0;  // Cut again when next drawn, into the room that it has.
        k.due = false;
        if (fresh.size() > k.count) {
            unused += k.count;
            k.first = static_cast<uint32_t>(pieces.size());
            pieces.resize(pieces.size() + fresh.size());
        } else {
            unused += k.count - fresh.size();
        }
        k.count = static_cast<uint32_t>(fresh.size());
        std::ranges::copy(fresh, pieces.begin() + k.first);
        ++rebuilds;
    }

    static void Compact() {
        std::vector<WorldPiece> packed;
        packed.reserve(pieces.size() - unused);
        for (Kept& k : kept) {
            const auto first = pieces.begin() + k.first;
            k.first = static_cast<uint32_t>(packed.size());
            packed.insert(packed.end(), first, first + k.count);
        }
        pieces = std::move(packed);
        unused = 0;
    }

    static std::span<const WorldPiece> PiecesOf(const Kept& k) { return {pieces.data() + k.first, k.count}; }

    static inline std::vector<Kept> kept;
    static inline std::vector<WorldPiece> pieces;
    /// Pieces that no drawable uses any more.
    static inline size_t unused = 0;
    static inline bool unsorted = false, gone = false;
    static inline size_t rebuilds = 0;
};

void WorldPass::Draw(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    list.background = camera->background;
    Lens flatLens, deepLens;
    const Ref<Camera> lens = Camera::Perspective();
    const WorldView flat = ViewOf(*camera, flatLens), deep = ViewOf(*lens, deepLens);
    const auto viewOf = [&](bool perspective) -> const WorldView& { return perspective ? deep : flat; };
    const Softening soft(*lens, deep);
    const bool allThroughLens = lens == camera;
    const auto drawThrough = [&](bool perspective, const auto& draw) {
        if ((perspective || allThroughLens) && soft.on) {
            for (const WorldView& copy : soft.views) draw(copy);
        }
        draw(viewOf(perspective));
    };
    StillList::Refresh();

    static std::vector<Placed> shown;
    shown.clear();
    for (size_t i = 0; i < gMoving.size(); ++i) {
        FetchAhead(gMoving, i);
        const Drawable* d = gMoving[i];
        if (d->onCanvas_ || !d->MayShowIn(viewOf(d->perspective).visible)) continue;
        shown.push_back({OrderOf(*d), d, static_cast<uint32_t>(d->Footprint())});
    }
    SortByOrder(shown);

    // The still ones are merged in where they belong.
    size_t next = 0;
    const auto drawMovingUntil = [&](Order end) {
        for (; next < shown.size() && shown[next].order < end; ++next) {
            FetchAheadOfDrawing(shown, next);
            const Drawable& d = *shown[next].drawable;
            drawThrough(d.perspective, [&](const WorldView& view) { d.Draw(list, view); });
        }
    };
    for (StillList::Kept& k : StillList::kept) {
        const WorldView& view = viewOf(k.perspective);
        if (k.count == 0 || !k.bounds.Overlaps(view.visible)) continue;
        drawMovingUntil(k.order);
        if (view.lens && !soft.on) {
            if (!k.deep) k.deep = std::make_unique<Deep>();
            k.deep->Draw(list, *view.lens, StillList::PiecesOf(k));
            continue;
        }
        drawThrough(k.perspective, [&](const WorldView& seen) { DrawPieces(list, seen, StillList::PiecesOf(k)); });
    }
    drawMovingUntil(~Order{0});
}

size_t WorldPass::StillRebuilds() { return StillList::rebuilds; }

void WorldPass::Enlist(Drawable& drawable) {
    if (drawable.still_ && !drawable.onCanvas_) {
        drawable.listed_ = Drawable::Listed::still;
        StillList::Add(drawable);
    } else if (drawable.blank_) {
        drawable.listed_ = Drawable::Listed::blank;
    } else {
        drawable.listed_ = Drawable::Listed::moving;
        drawable.index_ = gMoving.size();
        gMoving.push_back(&drawable);
    }
}

void WorldPass::Unlist(Drawable& drawable) {
    if (drawable.listed_ == Drawable::Listed::still) {
        StillList::Remove(drawable);
    } else if (drawable.listed_ == Drawable::Listed::moving) {
        gMoving[drawable.index_] = gMoving.back();
        gMoving[drawable.index_]->index_ = drawable.index_;
        gMoving.pop_back();
    }
    drawable.listed_ = Drawable::Listed::no;
}

}  // namespace gf
