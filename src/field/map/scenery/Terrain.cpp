#include "field/map/scenery/Terrain.h"

#include <algorithm>
#include <cmath>

namespace gf {
namespace {

constexpr int kChunkCells = 6;
constexpr int kStepsPerCell = 2;
constexpr int kChunkSteps = kChunkCells * kStepsPerCell;
/// A texel is then about a pixel wide at a shore, so the filtering between two bands smooths the line.
constexpr int kRampTexels = 48;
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

Corners RampAt(float a, float b, float c, float d) { return {{{a, 0.5f}, {b, 0.5f}, {c, 0.5f}, {d, 0.5f}}}; }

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

float Terrain::Depth(const std::string& letters, Vec2 point) const {
    const int left = FloorToInt(point.x), bottom = FloorToInt(point.y);
    const std::array<float, 4> across = BlurWeights(point.x - left), up = BlurWeights(point.y - bottom);
    float depth = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (Covers(letters, left - 1 + i, bottom - 1 + j)) depth += across[i] * up[j];
        }
    }
    return depth;
}

std::vector<Terrain::Piece> Terrain::CutLayer(const Layer& layer, const Sprite& ramp, Cell corner) const {
    const Cell low = corner - kBlurReach - Cell(0, kTallestRise), high = corner + kChunkCells + kBlurReach;
    const int covered = CountCovered(layer.cells, low, high);
    if (covered == 0 || layer.bands.empty()) return {};
    const bool whole = covered == (high.x - low.x + 1) * (high.y - low.y + 1);
    if (whole && layer.edgeOnly) return {};

    const auto pointAt = [corner](int i, int j) { return Vec2(corner) + Vec2(i, j) / float{kStepsPerCell}; };
    float depths[kChunkSteps + 1][kChunkSteps + 1];
    for (int i = 0; i <= kChunkSteps; ++i) {
        for (int j = 0; j <= kChunkSteps; ++j) {
            float& depth = depths[i][j] = 1;
            if (whole) continue;
            Vec2 point = pointAt(i, j);
            point += waver * Vec2(std::sin(point.y * 1.1f + point.x * 0.3f), std::sin(point.x * 0.9f - point.y * 0.2f));
            depth = Depth(layer.cells, point);
            if (layer.rise > 0) depth = std::min(depth, Depth(layer.cells, point - Vec2(0, layer.rise)));
        }
    }

    constexpr float kTexel = 1.f / kRampTexels, kStep = 1.f / kStepsPerCell;
    const float outside = layer.bands.begin()->first - kTexel, inside = layer.bands.rbegin()->first + kTexel;
    std::vector<Piece> pieces;
    for (int j = 0; j < kChunkSteps; ++j) {
        bool inRun = false;
        for (int i = 0; i < kChunkSteps; ++i) {
            const float a = depths[i][j], b = depths[i + 1][j], c = depths[i + 1][j + 1], d = depths[i][j + 1];
            const Vec2 point = pointAt(i, j);
            const Rect area{point.x, point.y, kStep, kStep};
            const bool solid = std::min({a, b, c, d}) > inside;
            if (!solid && std::max({a, b, c, d}) > outside) {
                pieces.push_back({&ramp, area, RampAt(a, b, c, d)});
            } else if (solid) {
                if (!inRun) pieces.push_back({&ramp, {area.x, area.y, 0, kStep}, RampAt(1, 1, 1, 1)});
                pieces.back().area.width += kStep;
            }
            inRun = solid;
        }
    }
    return pieces;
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
        for (size_t i = 0; i < layers.size(); ++i) entry->second.push_back(CutLayer(layers[i], *ramps_[i], corner));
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
