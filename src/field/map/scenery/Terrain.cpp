#include "field/map/scenery/Terrain.h"

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

constexpr int kStepsPerCell = 2;
constexpr int kChunkCells = ContourGrid::kSquares / kStepsPerCell;
constexpr int kRampTexels = ContourGrid::kRampTexels;
/// How many cells away one cell can still change the depth.
constexpr int kBlurReach = 2;
constexpr int kTallestRise = 3;
/// How far a mark can stick out of its chunk.
constexpr float kMarkReach = 3;

SpritePtr MakeRamp(const std::map<float, Color>& bands) {
    Bitmap ramp(kRampTexels, 1);
    for (const auto& [depth, color] : bands) {
        for (int x = RoundToInt(depth * kRampTexels); x < kRampTexels; ++x) ramp.At(x, 0) = Pixel::From(color);
    }
    return Sprite::FromBitmap(std::move(ramp));
}

/// The shares of four cells in a row at a point `t` of the way from the second to the third: a cubic B-spline.
std::array<float, 4> BlurWeights(float t) {
    const float s = 1 - t;
    return {s * s * s / 6, (4 - 3 * t * t * (1 + s)) / 6, (4 - 3 * s * s * (1 + t)) / 6, t * t * t / 6};
}

/// Which of the cells in and around a chunk a layer covers.
struct Cover {
    /// With room for the waver and the rise.
    static constexpr int kMargin = kBlurReach + 1;
    static constexpr int kColumns = kChunkCells + 2 * kMargin + 1, kRows = kColumns + kTallestRise;

    Cell low;
    float cells[kColumns][kRows];

    float DepthAt(Vec2 point) const {
        const Vec2 whole = glm::floor(point);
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

Corners RampAt(const std::array<float, 4>& depths) {
    return {{{depths[0], 0.5f}, {depths[1], 0.5f}, {depths[2], 0.5f}, {depths[3], 0.5f}}};
}

}  // namespace

void Terrain::OnCreate() {
    for (const Layer& layer : layers) ramps_.push_back(MakeRamp(layer.bands));
}

bool Terrain::Covers(const std::string& letters, int x, int y) const {
    const int last = static_cast<int>(rows.size()) - 1;
    return letters.find(rows[last - Clamp(y, 0, last)][Clamp(x, 0, last)]) != letters.npos;
}

int Terrain::CountCovered(const std::string& letters, Cell low, Cell high) const {
    int count = 0;
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) count += Covers(letters, x, y);
    }
    return count;
}

std::optional<ContourGrid::Depths> Terrain::Depths(const Layer& layer, Cell corner) const {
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
    if (covered == 0 || (whole && layer.edgeOnly)) return std::nullopt;

    ContourGrid::Depths depths;
    for (int i = 0; i <= ContourGrid::kSquares; ++i) {
        for (int j = 0; j <= ContourGrid::kSquares; ++j) {
            float& depth = depths[i][j] = 1;
            if (whole) continue;
            Vec2 point = GridPoint(corner, {i, j});
            point += waver * Vec2(std::sin(point.y * 1.1f + point.x * 0.3f), std::sin(point.x * 0.9f - point.y * 0.2f));
            depth = cover.DepthAt(point);
            if (layer.rise > 0) depth = std::min(depth, cover.DepthAt(point - Vec2(0, layer.rise)));
        }
    }
    return depths;
}

Terrain::Chunk Terrain::CutLayers(Cell corner) const {
    Chunk chunk(layers.size());
    ContourGrid::Squares hidden;
    for (size_t i = layers.size(); i-- > 0 && !hidden.all();) {
        const std::optional<ContourGrid::Depths> depths = Depths(layers[i], corner);
        if (!depths) continue;
        const ContourGrid grid(layers[i].bands, *depths);
        for (const ContourGrid::Patch& patch : grid.Cut(hidden)) {
            const Rect area = Rect::FromCorners(GridPoint(corner, patch.low), GridPoint(corner, patch.high));
            chunk[i].push_back({ramps_[i].get(), area, RampAt(patch.depths)});
        }
        hidden |= grid.opaque();
    }
    return chunk;
}

std::vector<Terrain::Piece> Terrain::StrewMarks(const Marks& kind, unsigned salt, Cell corner) const {
    const Cell below(kind.room[0], kind.room[1]), above(kind.room[0], kind.room[2]), span = below + above + 1;
    std::vector<Piece> pieces;
    for (int y = corner.y + kChunkCells - 1; y >= corner.y; --y) {
        for (int x = corner.x; x < corner.x + kChunkCells; ++x) {
            const Cell cell(x, y);
            unsigned draws = salt << 8;
            const auto draw = [&] { return CellChance(cell, draws++); };
            const bool strewn = kind.chance > 0;
            if (strewn ? draw() >= kind.chance : (x + y) % kind.every != 0) continue;
            if (CountCovered(kind.cells, cell - below, cell + above) < span.x * span.y) continue;

            const Sprite& sprite = *kind.sprites.at(ToInt(draw() * kind.sprites.size()));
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

const Terrain::Chunk& Terrain::ChunkAt(int column, int row) const {
    const auto [entry, isNew] = chunks_.try_emplace({column, row});
    if (isNew) {
        const Cell corner = Cell(column, row) * kChunkCells;
        entry->second = CutLayers(corner);
        for (unsigned i = 0; i < marks.size(); ++i) entry->second.push_back(StrewMarks(marks[i], i, corner));
    }
    return entry->second;
}

void Terrain::Draw(DrawList& list, const WorldView& view) const {
    list.Add(*Sprite::White(), view.toScreen, view.visible, base);
    const Cell low = glm::floor((view.visible.Min() - kMarkReach) / float{kChunkCells});
    const Cell high = glm::floor((view.visible.Max() + kMarkReach) / float{kChunkCells});
    std::vector<const Chunk*> shown;
    for (int row = high.y; row >= low.y; --row) {
        for (int column = low.x; column <= high.x; ++column) shown.push_back(&ChunkAt(column, row));
    }

    // The camera never turns, so each axis maps by itself and neighbouring pieces meet exactly.
    const Vec2 origin = view.toScreen.origin, scale(view.toScreen.xAxis.x, view.toScreen.yAxis.y);
    for (size_t pass = 0; pass < layers.size() + marks.size(); ++pass) {
        for (const Chunk* chunk : shown) {
            for (const auto& [sprite, area, source] : (*chunk)[pass]) {
                if (!area.Overlaps(view.visible)) continue;
                const float left = origin.x + area.x * scale.x, right = origin.x + (area.x + area.width) * scale.x;
                const float bottom = origin.y + area.y * scale.y, top = origin.y + (area.y + area.height) * scale.y;
                list.Add(*sprite, Corners{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}, source,
                         kWhite);
            }
        }
    }
}

}  // namespace gf
