/*
 * Draws the ground in square chunks, each painted once from cached pieces. For a chunk, every
 * layer's covered cells are blurred into depths, which ContourGrid cuts into patches coloured
 * through the layer's ramp, and marks are strewn on top. ChunkAt keeps these pieces in passes,
 * layers first and then kinds of marks. Paint fills a chunk's painting from its own passes and
 * those of its eight neighbours, and Draw lays out the paintings in view.
 */
#include "field/map/scenery/Terrain.h"

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

constexpr int kStepsPerCell = 2;
// 12 squares at two to a cell make a chunk 6 cells wide.
constexpr int kChunkCells = ContourGrid::kSquares / kStepsPerCell;
constexpr int kRampTexels = ContourGrid::kRampTexels;
/// How many cells away one cell can still change the depth.
constexpr int kBlurReach = 2;
// A layer's rise must not exceed this, as Cover has only this many extra rows for it.
constexpr int kTallestRise = 3;
/// How far a mark can stick out of its chunk.
constexpr float kMarkReach = 3;
static_assert(kMarkReach <= kChunkCells, "a chunk's painting takes marks from its neighbours alone");
/// The rim of a chunk's painting, in cells: a pixel or more at the smallest window.
constexpr float kRim = 0.25f;

SpritePtr MakeRamp(const std::map<float, Color>& bands) {
    Bitmap ramp(kRampTexels, 1);
    for (const auto& [depth, color] : bands) {
        // Each band fills the ramp to its end and the next one overwrites it from its own start.
        // Bands at 0.25 and 0.5 take texels 12 to 23 and 24 to 47.
        for (int x = RoundToInt(depth * kRampTexels); x < kRampTexels; ++x) ramp.At(x, 0) = Pixel::From(color);
    }
    return Sprite::FromBitmap(std::move(ramp));
}

/// The shares of four cells in a row at a point `t` of the way from the second to the third: a cubic B-spline.
std::array<float, 4> BlurWeights(float t) {
    // The four shares add up to 1, so ground covered all around has depth 1. At t = 0 they are
    // 1/6, 4/6, 1/6 and 0: a cell is centred on its whole coordinates.
    const float s = 1 - t;
    return {s * s * s / 6, (4 - 3 * t * t * (1 + s)) / 6, (4 - 3 * s * s * (1 + t)) / 6, t * t * t / 6};
}

/// Which of the cells in and around a chunk a layer covers.
struct Cover {
    /// With room for the waver and the rise.
    static constexpr int kMargin = kBlurReach + 1;
    // 6 + 2 * 3 + 1 = 13 columns and 16 rows.
    static constexpr int kColumns = kChunkCells + 2 * kMargin + 1, kRows = kColumns + kTallestRise;

    // The map cell that cells[0][0] stands for.
    Cell low;
    float cells[kColumns][kRows];

    float DepthAt(Vec2 point) const {
        const Vec2 whole = glm::floor(point);
        // The four cells begin one before the point's own. The clamp keeps all four inside the
        // array when the waver carries a point past the margin.
        const Cell first = glm::clamp(Cell(whole) - 1 - low, Cell(0), Cell(kColumns, kRows) - 4);
        const std::array<float, 4> across = BlurWeights(point.x - whole.x), up = BlurWeights(point.y - whole.y);
        float depth = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) depth += cells[first.x + i][first.y + j] * across[i] * up[j];
        }
        return depth;
    }
};

Vec2 GridPoint(Cell corner, Cell step) { return Vec2(corner) + Vec2(step) / float{kStepsPerCell}; }

// Depth runs along the ramp, and 0.5 is the middle of its single row.
Corners RampAt(const std::array<float, 4>& depths) {
    return {{{depths[0], 0.5f}, {depths[1], 0.5f}, {depths[2], 0.5f}, {depths[3], 0.5f}}};
}

}  // namespace

// Ramps share their index with the layers, and the cached pieces point at them, so neither list
// may change once chunks exist.
void Terrain::OnCreate() {
    for (const Layer& layer : layers) ramps_.push_back(MakeRamp(layer.bands));
}

bool Terrain::Covers(const std::string& letters, int x, int y) const {
    // The rows are written from the top down, so y = 0 reads the last one. Cells outside the map
    // repeat its edge; x is held to the number of rows too, so the map must be square.
    const int last = static_cast<int>(rows.size()) - 1;
    return letters.find(rows[last - Clamp(y, 0, last)][Clamp(x, 0, last)]) != letters.npos;
}

// Both corners are included.
int Terrain::CountCovered(const std::string& letters, Cell low, Cell high) const {
    int count = 0;
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) count += Covers(letters, x, y);
    }
    return count;
}

std::optional<ContourGrid::Depths> Terrain::Depths(const Layer& layer, Cell corner) const {
    // The extra rows lie below the chunk, because a rise looks downward.
    Cover cover{corner - Cover::kMargin - Cell(0, kTallestRise)};
    int covered = 0;
    for (int x = 0; x < Cover::kColumns; ++x) {
        for (int y = 0; y < Cover::kRows; ++y) {
            const bool covers = Covers(layer.cells, cover.low.x + x, cover.low.y + y);
            cover.cells[x][y] = covers;
            covered += covers;
        }
    }
    const bool whole = covered == Cover::kColumns * Cover::kRows;
    // A layer with no cell near the chunk draws nothing, nor does one that shows only its edge
    // where there is no edge.
    if (covered == 0 || (whole && layer.edgeOnly)) return std::nullopt;

    ContourGrid::Depths depths;
    for (int i = 0; i <= ContourGrid::kSquares; ++i) {
        for (int j = 0; j <= ContourGrid::kSquares; ++j) {
            float& depth = depths[i][j] = 1;
            if (whole) continue;
            Vec2 point = GridPoint(corner, {i, j});
            // The shift depends only on the point's place in the map, so neighbouring chunks agree
            // along the side they share.
            point += waver * Vec2(std::sin(point.y * 1.1f + point.x * 0.3f), std::sin(point.x * 0.9f - point.y * 0.2f));
            depth = cover.DepthAt(point);
            // Taking the lesser depth moves the layer's lower edge up and leaves its upper edge
            // alone. For a straight edge with cover from row 5 upward, depth 0.5 lies at y = 4.5,
            // and with a rise of 1 at y = 5.5.
            if (layer.rise > 0) depth = std::min(depth, cover.DepthAt(point - Vec2(0, layer.rise)));
        }
    }
    return depths;
}

std::vector<std::vector<Terrain::Piece>> Terrain::CutLayers(Cell corner) const {
    std::vector<std::vector<Piece>> chunk(layers.size());
    ContourGrid::Squares hidden;
    // From the top layer down, so that squares under opaque ones can be left out. The pieces still
    // go in by layer index, and layers never reached keep an empty pass, so the marks' passes
    // start at the same index in every chunk.
    for (size_t i = layers.size(); i-- > 0 && !hidden.all();) {
        const std::optional<ContourGrid::Depths> depths = Depths(layers[i], corner);
        if (!depths) continue;
        const ContourGrid grid(layers[i].bands, *depths);
        for (const ContourGrid::Patch& patch : grid.Cut(hidden)) {
            const Rect area = Rect::FromCorners(GridPoint(corner, patch.low), GridPoint(corner, patch.high));
            chunk[i].push_back({ramps_[i].get(), area, RampAt(patch.depths)});
        }
        // Added only after the cut, or the layer would hide its own squares.
        hidden |= grid.opaque();
    }
    return chunk;
}

std::vector<Terrain::Piece> Terrain::StrewMarks(const Marks& kind, unsigned salt, Cell corner) const {
    // `room` is the cells needed to each side, below and above: 1, 0 and 2 ask for a block of 3 by
    // 3.
    const Cell below(kind.room[0], kind.room[1]), above(kind.room[0], kind.room[2]), span = below + above + 1;
    std::vector<Piece> pieces;
    for (int y = corner.y + kChunkCells - 1; y >= corner.y; --y) {
        for (int x = corner.x; x < corner.x + kChunkCells; ++x) {
            const Cell cell(x, y);
            // Kinds start 256 draw numbers apart and use at most five to a cell, so no two kinds
            // share a draw there.
            unsigned draws = salt << 8;
            const auto draw = [&] { return CellChance(cell, draws++); };
            const bool strewn = kind.chance > 0;
            // Without a chance the marks stand in diagonal lines: with `every` at 4, on (0, 4),
            // (1, 3) and so on.
            if (strewn ? draw() >= kind.chance : (x + y) % kind.every != 0) continue;
            if (CountCovered(kind.cells, cell - below, cell + above) < span.x * span.y) continue;

            const Sprite& sprite = *kind.sprites.at(ToInt(draw() * kind.sprites.size()));
            // A strewn mark moves up to half a cell each way; a regular one stays on the cell's
            // centre.
            const Vec2 place = Vec2(cell) + (strewn ? Vec2{draw(), draw()} - 0.5f : Vec2(0));
            const float size = kind.size * (strewn ? Lerp(0.8f, 1.2f, draw()) : 1);
            const Rect bounds = sprite.LocalBounds();
            pieces.push_back({&sprite,
                              Rect::FromCorners(place + bounds.Min() * size, place + bounds.Max() * size),
                              {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}});
        }
    }
    return pieces;
}

Terrain::Chunk& Terrain::ChunkAt(int column, int row) const {
    const auto [entry, isNew] = chunks_.try_emplace({column, row});
    // Paint holds pointers to chunks while it asks for more, so adding one must not move the
    // others.
    if (isNew) {
        const Cell corner = Cell(column, row) * kChunkCells;
        entry->second.passes = CutLayers(corner);
        for (unsigned i = 0; i < marks.size(); ++i) entry->second.passes.push_back(StrewMarks(marks[i], i, corner));
    }
    return entry->second;
}

const Painting& Terrain::PaintingAt(int column, int row) const {
    std::unique_ptr<Painting>& painting = ChunkAt(column, row).painting;
    if (painting) return *painting;
    // The painting is 6.5 cells wide, rim included. Its callback refers to this Terrain, which
    // must therefore stay where it is.
    painting = std::make_unique<Painting>(Vec2(kChunkCells + 2 * kRim),
                                          [this, column, row](DrawList& content) { Paint(content, column, row); });
    painting->opaque = base.a >= 1;
    return *painting;
}

void Terrain::Paint(DrawList& content, int column, int row) const {
    // The rim puts the painting's origin a quarter of a cell below and left of the chunk's corner.
    const Vec2 low = Vec2(Cell(column, row) * kChunkCells) - kRim;
    if (base.a >= 1) content.Add(*Sprite::White(), Affine{}, content.area(), base);
    // In the order in which the whole ground would be drawn, so that marks which overlap come out the same.
    std::vector<const Chunk*> near;
    for (int y = row + 1; y >= row - 1; --y) {
        for (int x = column - 1; x <= column + 1; ++x) near.push_back(&ChunkAt(x, y));
    }
    // All nine chunks finish a pass before the next begins, or a neighbour's ground could cover a
    // mark that reaches across the border.
    for (size_t pass = 0; pass < layers.size() + marks.size(); ++pass) {
        for (const Chunk* chunk : near) {
            for (const auto& [sprite, area, source] : chunk->passes[pass]) {
                const Vec2 from = area.Min() - low, to = area.Max() - low;
                content.Add(*sprite, Corners{{from, {to.x, from.y}, to, {from.x, to.y}}}, source, kWhite);
            }
        }
    }
}

void Terrain::Draw(DrawList& list, const WorldView& view) const {
    // Opaque chunks, from the one with the view's lowest corner to the one with its highest, hide all that is behind.
    if (base.a < 1)
        list.Add(*Sprite::White(), view.toScreen, view.visible, base);
    else
        list.backgroundHidden = true;
    // A view from x = -1 to 13 takes in chunks -1 to 2; rounding toward zero would lose the first.
    const Cell low = glm::floor(view.visible.Min() / float{kChunkCells});
    const Cell high = glm::floor(view.visible.Max() / float{kChunkCells});
    // The camera never turns, so each axis maps by itself and neighbouring chunks meet exactly.
    const Vec2 origin = view.toScreen.origin, scale(view.toScreen.xAxis.x, view.toScreen.yAxis.y);
    // Leaves the rim out of what is shown: 0.25 / 6.5 is about 0.038 at each side.
    constexpr float kShown = kRim / (kChunkCells + 2 * kRim), kShownTo = 1 - kShown;
    constexpr Corners kSource{{{kShown, kShown}, {kShownTo, kShown}, {kShownTo, kShownTo}, {kShown, kShownTo}}};
    // While the same chunks are in view, the list of paintings is reused without looking any up.
    if (low != inViewLow_ || high != inViewHigh_) {
        inView_.clear();
        for (int row = high.y; row >= low.y; --row) {
            for (int column = low.x; column <= high.x; ++column) inView_.push_back(&PaintingAt(column, row));
        }
        inViewLow_ = low, inViewHigh_ = high;
    }
    // The loops below must run in the order in which inView_ was filled, since paintings are
    // matched to places by position alone.
    auto painting = inView_.begin();
    for (int row = high.y; row >= low.y; --row) {
        for (int column = low.x; column <= high.x; ++column) {
            const Vec2 from = Vec2(Cell(column, row) * kChunkCells), to = from + float{kChunkCells};
            const float left = origin.x + from.x * scale.x, right = origin.x + to.x * scale.x;
            const float bottom = origin.y + from.y * scale.y, top = origin.y + to.y * scale.y;
            list.Add(**painting++, Corners{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}, kSource);
        }
    }
}

}  // namespace gf
