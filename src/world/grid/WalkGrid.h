#pragma once

#include <optional>
#include <vector>

#include "world/grid/Cell.h"
#include "world/grid/LWMapData.h"

/// Where one can stand on a map, and what stepping there costs. It keeps one byte for each cell, inside a frame of
/// blocked ones, so that a search reads any neighbour without testing the edges.
class WalkGrid {
public:
    /// A cell's byte: how many of its neighbours cannot be stood on, and this flag when it cannot itself.
    static constexpr uint8_t kBlocked = 0x80;

    explicit WalkGrid(const LWMapData& map);

    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < cols_ && cell.y >= 0 && cell.y < rows_; }
    bool isStandable(Cell cell) const { return contains(cell) && !(bytes_[indexOf(cell)] & kBlocked); }
    /// The cell must be inside the grid.
    void setStandable(Cell cell, bool standable);

    /// Each cell's zone, row by row: cells that are connected share a number, counted from 1. Blocked cells have 0,
    /// and so has a cell without a standable neighbour, which still uses up a number.
    std::vector<int32_t> zones() const;

    /// The standable cell that a breadth-first search from anywhere, in the order of `xyDir`, would meet first.
    std::optional<Cell> nearestStandable(Cell from) const;

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    int indexOf(Cell cell) const { return offsetOf(cell + Cell{1, 1}); }
    /// What a step adds to an index.
    int offsetOf(Cell step) const { return step.y * (cols_ + 2) + step.x; }

private:
    int cols_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> bytes_;
};
