#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Drawable.h"
#include "engine/draw/Painting.h"
#include "field/map/scenery/ContourGrid.h"

namespace gf {

/// Draws a map's ground from a letter for each cell, with smooth, outlined shores in place of squares.
///
/// A layer blurs the cells that it covers into a depth that runs from 0 outside to 1 well inside, and is 0.5 at the
/// edge of the cells. Each quad looks its colour up by that depth in a small ramp picture, so the bands of the ramp
/// come out as contour lines. Beyond the map the outermost cells go on for ever.
class Terrain : public Drawable {
public:
    struct Layer {
        /// The letters that it covers.
        std::string cells;
        /// The colour from each depth inward; before the first it is clear.
        std::map<float, Color> bands;
        /// Pulls its lower edges up, by at most 3 cells, so that the layers below show as the face of a cliff.
        float rise = 0;
        /// Later layers cover its inside, so it is left out far from any edge.
        bool edgeOnly = false;
        FIELDS(cells, bands, rise, edgeOnly)
    };

    /// Small pictures strewn over the cells of some letters, above all layers.
    struct Marks {
        std::string cells;
        std::vector<SpritePtr> sprites;
        /// The share of cells that get one, at a random place and size. Without it they are laid like tiles.
        float chance = 0;
        /// With 2, tiles make a chequer.
        int every = 1;
        float size = 1;
        /// How many cells of the same letters it needs to its sides, below it and above it.
        std::array<int, 3> room{1, 1, 1};
        FIELDS(cells, sprites, chance, every, size, room)
    };

    /// The top row first.
    std::vector<std::string> rows;
    Color base = kWhite;
    /// How far, in cells, straight edges waver.
    float waver = 0;
    std::vector<Layer> layers;
    std::vector<Marks> marks;
    FIELDS_WITH_BASE(Drawable, rows, base, waver, layers, marks)

protected:
    void OnCreate() override;
    bool MayShowIn(const Rect&) const override { return !rows.empty(); }
    void Draw(DrawList& list, const WorldView& view) const override;

private:
    struct Piece {
        const Sprite* sprite;
        Rect area;
        Corners source;
    };
    /// A square of cells.
    struct Chunk {
        /// A list of pieces for each layer, then one for each kind of marks.
        std::vector<std::vector<Piece>> passes;
        /// Its part of the ground, with a rim of its neighbours' so that the filtering at its edges finds the ground
        /// beyond them.
        std::unique_ptr<Painting> painting;
    };

    bool Covers(const std::string& letters, int x, int y) const;
    int CountCovered(const std::string& letters, Cell low, Cell high) const;
    /// None where the layer is not drawn.
    std::optional<ContourGrid::Depths> Depths(const Layer& layer, Cell corner) const;
    std::vector<std::vector<Piece>> CutLayers(Cell corner) const;
    std::vector<Piece> StrewMarks(const Marks& kind, unsigned salt, Cell corner) const;
    Chunk& ChunkAt(int column, int row) const;
    const Painting& PaintingAt(int column, int row) const;
    /// A chunk's painting, with its rim.
    void Paint(DrawList& content, int column, int row) const;

    std::vector<SpritePtr> ramps_;
    /// Made as they first come into view.
    mutable std::map<std::pair<int, int>, Chunk> chunks_;
    /// The paintings of the chunks from `inViewLow_` to `inViewHigh_`, as the last frame showed them, row by row from
    /// the top: a camera mostly stays over the same chunks.
    mutable std::vector<const Painting*> inView_;
    mutable Cell inViewLow_{1}, inViewHigh_{0};
};

}  // namespace gf
