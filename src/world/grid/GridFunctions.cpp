/*
 * Answers questions about distance, direction and free cells on the grid. Distances and nearby
 * targets come from the world's path search, so they follow walkable routes; the other functions
 * work on coordinates, some of them asking the world whether a cell can be stood on. Failures are
 * reported as special values, not errors, and callers must tell them from real cells.
 */
#include "world/grid/GridFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "world/LWGameWorld.h"

using engine::Point;

namespace {

/// No grid is wider or taller.
constexpr int kLongestGridSide = 0xFFFF;

/// Keeps sums from overflowing; a cell that is moved by this is far outside the grid before and after.
Cell boundedCell(int x, int y) {
    constexpr int kBound = 1 << 24;
    return {std::clamp(x, -kBound, kBound), std::clamp(y, -kBound, kBound)};
}

bool canStandOn(Cell cell) {
    return LWGameWorld::shareGameWorld()->isAllowStand(cell.x, cell.y);
}

std::vector<Cell> standableCellsAround(Cell centre, int reach) {
    std::vector<Cell> cells;
    for (const Cell step : kDirectionRing) {
        // The reach itself is excluded: a reach of 3 tries distances 1 and 2 in eight directions,
        // at most 16 cells, and a reach of 1 tries none.
        for (int distance = 1; distance < std::min(reach, kLongestGridSide); ++distance) {
            if (canStandOn(centre + step * distance)) cells.push_back(centre + step * distance);
        }
    }
    return cells;
}

bool hasFootingNear(Cell cell, Cell side, int width) {
    for (int offset = -width; offset <= width; ++offset) {
        if (canStandOn(cell + side * offset)) return true;
    }
    return false;
}

}  // namespace

int getDistance(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return 0;
    RoutePlanner::Cells path;
    LWGameWorld::shareGameWorld()->findPath({x1, y1}, {x2, y2}, path);
    return static_cast<int>(path.size());
}

// An n of 0 means no limit, and no search is made. Otherwise the limit is exclusive, so a path of
// 3 cells needs an n of 4; a distance of 0 between different cells means that no path was found.
bool canReach(int x1, int y1, int x2, int y2, int n) {
    if (n == 0 || (x1 == x2 && y1 == y2)) return true;
    const int distance = getDistance(x1, y1, x2, y2);
    return distance >= 1 && distance < n;
}

Point getNearbyTarget(int x1, int y1, int x2, int y2, int n) {
    if (n <= 0) return Cell{x2, y2}.toPoint();
    RoutePlanner::Cells path;
    if (LWGameWorld::shareGameWorld()->findPath({x1, y1}, {x2, y2}, path) == RoutePlanner::kNoPath) return {-1, -1};
    // Counts back from the end: on a path of five cells, 1 gives the last and 5 the first. (-2,
    // -2) says that the path is shorter than n, (-1, -1) that there is none.
    return n <= std::ssize(path) ? Cell::unpack(path.end()[-n]).toPoint() : Point(-2, -2);
}

Point getNearbyPoint(int x, int y, int cx, int cy, int n, bool random) {
    const Cell from = boundedCell(x, y);
    std::vector<Cell> candidates = standableCellsAround(boundedCell(cx, cy), n);
    if (!random) std::erase(candidates, from);
    // No candidate gives (0, 0), which is also a cell.
    if (candidates.empty()) return {};
    if (random) return candidates[static_cast<size_t>(lrand48()) % candidates.size()].toPoint();

    const auto squaredDistance = [from](Cell cell) {
        const int64_t dx = cell.x - from.x;
        const int64_t dy = cell.y - from.y;
        return dx * dx + dy * dy;
    };
    // On a tie the earliest candidate wins, in ring order from up.
    return std::ranges::min(candidates, {}, squaredDistance).toPoint();
}

int calDirection(int x1, int y1, int x2, int y2) {
    return ringIndexOf(Cell{x1, y1}.stepToward({x2, y2}));
}

bool IsLineEnable(int x1, int y1, int x2, int y2, uint8_t width) {
    Cell cell = boundedCell(x1, y1);
    const Cell end = boundedCell(x2, y2);
    // Taken from the first step and kept for the whole line. From (0, 0) to (3, 1) the cells
    // tested are (1, 1), (2, 1) and (3, 1), each widened along (1, -1); the start is not tested.
    const Cell side = turned(cell.stepToward(end), 2);
    while (cell != end) {
        cell = cell + cell.stepToward(end);
        if (!hasFootingNear(cell, side, width)) return false;
    }
    return true;
}

// Gives the direction from the second point to the first: 1 is up, 2 right, 3 down and 4 left.
// Exact diagonals resolve to up for up-right, right for down-right, down for down-left and left
// for up-left; down-right, for instance, comes to 44.98, is cut to 44 and falls in the range for
// 2.
int getDirWithPoints(float x1, float y1, float x2, float y2) {
    // Not quite pi: the small error decides which way each diagonal faces.
    constexpr double kDegreesPerRadian = 180 / 3.14;
    int angle = engine::truncate(90 - std::atan2(double{y2} - y1, double{x1} - x2) * kDegreesPerRadian);
    if (angle > 180) angle -= 360;
    if (angle >= -45 && angle < 44) return 3;
    if (angle >= 44 && angle < 135) return 2;
    return angle >= -135 && angle < -45 ? 4 : 1;
}

bool checkGridBorder(int x1, int y1, int x2, int y2, bool diagonal) {
    // Widened first, because the difference of two distant ints can overflow.
    const int64_t across = std::abs(int64_t{x2} - x1);
    const int64_t along = std::abs(int64_t{y2} - y1);
    return diagonal ? across == 1 && along == 1 : across + along == 1;
}
