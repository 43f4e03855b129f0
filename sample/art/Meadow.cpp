/*
 * Paints a whole map once in memory, then cuts it into slices, shrinks it to a mini-map and
 * derives the walking grid from it. While painting, Meadow also records shapes in three lists:
 * what blocks, what hides an actor, and what has to stay free of scattered things. Scattering
 * reads the first and last of these, and cellAt reads the first two, so picture and grid agree.
 * The layout depends on one run of dice, so adding or moving a step that draws from them changes
 * what comes after it.
 */
#include <algorithm>
#include <vector>

#include "Art.h"
#include "engine/core/Log.h"
#include "generator/MapGridWriter.h"

namespace art {
namespace {

constexpr int kWidth = 3072;
constexpr int kHeight = 1536;
// Gives 102 columns and 51 rows; the last 12 pixels on the right and 6 at the top belong to no
// whole cell.
constexpr int kCellSide = 30;
// Must divide both sides of the canvas evenly, here into 12 by 6 slices, or a strip would be left
// out.
constexpr int kSliceSide = 256;
constexpr int kMiniMapShrink = 8;

/// The middle of a cell on the canvas. Cells count from the bottom.
Point cellCenter(float x, float y) {
    // The canvas counts from the top, hence the flip: cell (2, 9) has its middle at (75, 1251).
    return {(x + 0.5f) * kCellSide, kHeight - (y + 0.5f) * kCellSide};
}

class Meadow {
public:
    // Roads, ponds and the bed come before the scattering, which looks up the shapes they record.
    // Trees come last, so their crowns cover flowers and rocks.
    Meadow() {
        paintGrass();
        paintRoad({{2, 9},
                   {10, 10},
                   {14, 12},
                   {17, 18},
                   {24, 20},
                   {30, 16},
                   {42, 14},
                   {55, 22},
                   {70, 24},
                   {84, 36},
                   {100, 38}});
        paintRoad({{55, 22}, {50, 34}, {36, 42}, {14, 40}});
        paintPond(ellipse(cellCenter(22.5f, 13), 105, 72).joined(circle(cellCenter(25, 11.5f), 48), 40));
        paintPond(ellipse(cellCenter(70, 11), 300, 130).joined(circle(cellCenter(80, 15), 110), 120));
        paintPond(ellipse(cellCenter(38, 30), 190, 110));
        paintFlowerBed();
        // The first number counts tries, not flowers, as places too close to something are
        // skipped.
        scatter(700, 8, &Meadow::paintFlower);
        scatter(70, 50, &Meadow::paintRock);
        scatter(170, 75, &Meadow::paintTree);
    }

    const engine::Image& image() const { return canvas_.image(); }

    // Tests the middle of the cell alone. Obstacles count from 10 pixels away and are asked first,
    // so a cell that is both blocked and behind a crown can't be stood on.
    int8_t cellAt(int x, int y) const {
        const Point at = cellCenter(static_cast<float>(x), static_cast<float>(y));
        if (isNear(obstacles_, at, 10)) return LWMapData::kNoStanding;
        return isNear(crowns_, at, 0) ? LWMapData::kSeeThrough : 0;
    }

private:
    // The bounds are compared first, which spares the costlier distance call for shapes far away.
    static bool isNear(const std::vector<Shape>& shapes, Point at, float reach) {
        return std::ranges::any_of(shapes, [&](const Shape& shape) {
            return shape.bounds.intersectsRect({at.x - reach, at.y - reach, 2 * reach, 2 * reach}) &&
                   shape.distance(at) < reach;
        });
    }

    Point anywhere() { return {dice_.between(0, kWidth), dice_.between(0, kHeight)}; }

    // Rocks and trees add themselves to the lists as they are painted, so later tries keep away
    // from them too. With a room of 75 and the circle of 20 that a tree keeps clear, two trees
    // stand at least 95 pixels apart.
    void scatter(int tries, float room, void (Meadow::*paint)(Point)) {
        for (int i = 0; i < tries; ++i) {
            const Point at = anywhere();
            if (!isNear(keptClear_, at, room) && !isNear(obstacles_, at, room)) (this->*paint)(at);
        }
    }

    void paintGrass() {
        canvas_.fill(box({-2, -2, kWidth + 4, kHeight + 4}), {0x6FAE5A, 0x7DBA5E});
        for (int i = 0; i < 90; ++i) canvas_.fill(ellipse(anywhere(), 120, 60), i % 2 ? 0x93CC6A : 0x58994F, 0.4f, 70);
        for (int i = 0; i < 2600; ++i) {
            const Point root = anywhere();
            for (const float lean : {-3.0f, 0.5f, 3.5f})
                canvas_.fill(stick(root, root + Point(lean, -6), 1.4f), 0x4C8C46, 0.6f);
        }
    }

    // Each pair of neighbouring points makes one leg, and the round ends fill the bends. The legs
    // go only into keptClear_, which the grid doesn't read, so roads stay walkable.
    void paintRoad(const std::vector<Point>& cells) {
        std::vector<Shape> legs;
        for (size_t i = 1; i < cells.size(); ++i) {
            legs.push_back(stick(cellCenter(cells[i - 1].x, cells[i - 1].y), cellCenter(cells[i].x, cells[i].y), 58));
        }
        for (const Shape& leg : legs) canvas_.fill(leg, 0xD6BF8C, 1, 9);
        keptClear_.insert(keptClear_.end(), legs.begin(), legs.end());
    }

    // Sand first, then water, then a darker middle. Only the water becomes an obstacle, so the
    // sandy shore itself doesn't block.
    void paintPond(const Shape& water) {
        canvas_.fill(water.grown(11), 0xD9CB9A, 1, 5).fill(water, {0x3F8FD0, 0x5FB4E4}, 1, 2);
        canvas_.fill(water.grown(-26), 0x2F72B8, 0.55f, 36);
        obstacles_.push_back(water);
    }

    /// The grid calls it open ground; it is the server that refuses to let anybody in.
    void paintFlowerBed() {
        // Half cells name a corner between cells: this one is (600, 1296), so the bed covers
        // columns 20 to 23 and rows 4 to 7 exactly.
        const Rect bed(cellCenter(19.5f, 7.5f), {4 * kCellSide, 4 * kCellSide});
        canvas_.outlined(box(bed, 10), 0x7A5638, 0xB9B2A4, 4);
        // Six rows of six, 18 apart, run from 15 to 105 inside the 120-pixel bed.
        for (int i = 0; i < 36; ++i)
            paintFlower(bed.origin() + Point(static_cast<float>(15 + i % 6 * 18), static_cast<float>(15 + i / 6 * 18)));
        keptClear_.push_back(box(bed).grown(kCellSide));
    }

    void paintFlower(Point at) {
        constexpr uint32_t kPetals[] = {0xFFFFFF, 0xFFD76A, 0xF58AA8};
        // The cast rounds down, and the upper limit under 3 keeps the index at 0, 1 or 2.
        const uint32_t color = kPetals[static_cast<size_t>(dice_.between(0, 2.99f))];
        for (const Point petal : {Point(-3, 0), Point(3, 0), Point(0, -3), Point(0, 3)})
            canvas_.fill(circle(at + petal, 2.4f), color);
        canvas_.fill(circle(at, 1.8f), 0xE08A1E);
    }

    void paintRock(Point at) {
        const Shape rock = ellipse(at, 22, 15).joined(circle(at + Point(dice_.between(-12, 12), -8), 12), 8);
        canvas_.fill(ellipse(at + Point(4, 10), 26, 10), 0x000000, 0.22f, 5)
            .outlined(rock, {0xC2C6CE, 0x858B99}, 0x565B6A);
        obstacles_.push_back(rock);
    }

    // `foot` is where the trunk meets the ground. Only a small circle there blocks the way; the
    // crown, centred 62 pixels higher, goes into crowns_, so actors can walk behind it.
    void paintTree(Point foot) {
        const Point top = foot - Point(0, 62);
        const Shape crown =
            circle(top, 34).joined(circle(top + Point(-24, 16), 24), 8).joined(circle(top + Point(24, 16), 24), 8);
        canvas_.fill(ellipse(foot + Point(6, 2), 42, 14), 0x000000, 0.22f, 8);
        canvas_.outlined(box({foot.x - 7, foot.y - 34, 14, 36}, 4), 0x7A5230, 0x4A3020)
            .outlined(crown, {0x54A850, 0x24703E}, 0x1C5434);
        canvas_.fill(ellipse(top + Point(-9, -12), 16, 11), 0x9ADB72, 0.5f, 10);
        obstacles_.push_back(circle(foot - Point(0, 8), 14));
        crowns_.push_back(crown);
        keptClear_.push_back(circle(foot, 20));
    }

    Canvas canvas_{kWidth, kHeight};
    Dice dice_{11};
    std::vector<Shape> obstacles_;
    /// Actors behind these are drawn see-through.
    std::vector<Shape> crowns_;
    std::vector<Shape> keptClear_;
};

std::string gridFile(const Meadow& meadow) {
    LWMapData map = generator::openMap(kWidth / kCellSide, kHeight / kCellSide);
    // The size stays that of the full canvas in pixels, not the 3060 by 1530 that the whole cells
    // cover.
    map.width = kWidth;
    map.height = kHeight;
    for (int y = 0; y < map.rows; ++y) {
        for (int x = 0; x < map.cols; ++x) map.cells[map.indexOf(x, y)] = meadow.cellAt(x, y);
    }
    return generator::writeMapGrid(map);
}

}  // namespace

void writeMeadow(const Output& output) {
    const Meadow meadow;
    for (int row = 0; row < kHeight / kSliceSide; ++row) {
        for (int column = 0; column < kWidth / kSliceSide; ++column) {
            engine::Image slice = engine::Image::blank(kSliceSide, kSliceSide);
            // Shifts the meadow so that the wanted part falls on the slice. Rows count from the
            // bottom like the cells: row 0 moves it up by 1280 and row 5 by nothing.
            slice.paste(meadow.image(), -column * kSliceSide, (row + 1) * kSliceSide - kHeight);
            output.write(engine::format("maps/meadow_%d_%d.jpg", row, column), slice);
        }
    }
    output.write("maps/meadow.jpg", meadow.image().scaled(kWidth / kMiniMapShrink, kHeight / kMiniMapShrink));
    output.write("maps/meadow.grid", gridFile(meadow));
}

}  // namespace art
