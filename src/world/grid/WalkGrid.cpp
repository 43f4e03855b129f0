/*
 * Keeps a blocked flag and a count of blocked neighbours for the cells of a map, and works out
 * from the flags which cells are connected and which standable one is nearest. Changes go through
 * `setStandable`, the constructor's too, because a cell's flag and its neighbours' counts must
 * change together.
 */
#include "world/grid/WalkGrid.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <tuple>

namespace {

/// Orders the cells at one distance as a breadth-first search meets them. It reaches each by straight steps and then
/// diagonal ones, so the order is that of those steps in `xyDir`.
std::tuple<int, int64_t, int> breadthFirstRank(int64_t dx, int64_t dy) {
    const auto sign = [](int64_t value) { return (value > 0) - (value < 0); };
    const auto place = [](Cell step) { return static_cast<int>(std::ranges::find(xyDir, step) - xyDir.begin()); };
    const int64_t excess = std::abs(dx) - std::abs(dy);
    const Cell first{excess >= 0 ? sign(dx) : 0, excess <= 0 ? sign(dy) : 0};
    // More straight steps come first, hence the minus: (3, 0) has 3 of them, (3, 1) has 2 and a
    // diagonal one. At (2, 2) the excess is 0, and both places are the diagonal's.
    return {place(first), -std::abs(excess), place({sign(dx), sign(dy)})};
}

}  // namespace

// Everything starts blocked with 8 blocked neighbours, and each cell that opens lowers the counts
// around it. In a fully open 10 x 10 map a corner cell keeps 5, for the frame.
WalkGrid::WalkGrid(const LWMapData& map)
    : cols_(map.cols), rows_(map.rows), bytes_(static_cast<size_t>(cols_ + 2) * (rows_ + 2), kBlocked | kDirections) {
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < cols_; ++x) setStandable({x, y}, !(map.valueAt(x, y) & LWMapData::kNoStanding));
    }
}

void WalkGrid::setStandable(Cell cell, bool standable) {
    // Without this, a repeated call would flip the flag back and count the cell twice.
    if (standable == isStandable(cell)) return;
    const int index = indexOf(cell);
    bytes_[index] ^= kBlocked;
    for (const Cell step : xyDir) bytes_[index + offsetOf(step)] += standable ? -1 : 1;
}

std::vector<int32_t> WalkGrid::zones() const {
    std::vector<int32_t> zones(static_cast<size_t>(cols_) * rows_);
    const auto zoneOf = [&](Cell cell) -> int32_t& { return zones[cell.y * cols_ + cell.x]; };
    // `isStandable` goes first, as it turns away cells outside the grid before `zoneOf` indexes
    // with them.
    const auto isNew = [&](Cell cell) { return isStandable(cell) && zoneOf(cell) == 0; };
    std::deque<Cell> queue;
    // The seed gets its number from the first neighbour that looks back at it, so a lone cell
    // keeps 0.
    const auto flood = [&](Cell seed, int32_t zone) {
        for (queue.push_back(seed); !queue.empty(); queue.pop_front()) {
            for (const Cell step : xyDir) {
                const Cell neighbour = queue.front() + step;
                if (!isNew(neighbour)) continue;
                zoneOf(neighbour) = zone;
                queue.push_back(neighbour);
            }
        }
    };

    int32_t count = 0;
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < cols_; ++x) {
            if (isNew({x, y})) flood({x, y}, ++count);
        }
    }
    return zones;
}

std::optional<Cell> WalkGrid::nearestStandable(Cell from) const {
    const int64_t x = from.x;
    const int64_t y = from.y;
    std::optional<Cell> best;
    const auto rankOf = [&](Cell cell) { return breadthFirstRank(cell.x - x, cell.y - y); };
    const auto scan = [&](int64_t left, int64_t right, int64_t bottom, int64_t top) {
        if (right < 0 || left >= cols_) return;
        for (int64_t row = std::max<int64_t>(bottom, 0); row <= std::min<int64_t>(top, rows_ - 1); ++row) {
            for (int64_t col = std::max<int64_t>(left, 0); col <= std::min<int64_t>(right, cols_ - 1); ++col) {
                const Cell cell{static_cast<int>(col), static_cast<int>(row)};
                if (isStandable(cell) && (!best || rankOf(cell) < rankOf(*best))) best = cell;
            }
        }
    };

    // Square by square, from the first that touches the grid to the last.
    const int64_t nearest = std::max({int64_t{0}, -x, x - (cols_ - 1), -y, y - (rows_ - 1)});
    // From (-3, 2) on a 10 x 10 grid, the squares run from 3 to 12.
    const int64_t farthest = std::max({x, cols_ - 1 - x, y, rows_ - 1 - y});
    for (int64_t reach = nearest; reach <= farthest && !best; ++reach) {
        // All the sides are scanned before the loop tests `best`, since a later side may hold a
        // cell of lower rank.
        for (const int64_t side : {-reach, reach}) {
            scan(x - reach, x + reach, y + side, y + side);
            scan(x + side, x + side, y - reach, y + reach);
        }
    }
    return best;
}
