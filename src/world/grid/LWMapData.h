#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// What a map grid file holds.
struct LWMapData {
    static constexpr int kNoStanding = 1;
    static constexpr int kNoAttacking = 4;
    /// Added to a cell's value where actors are drawn see-through.
    static constexpr int kSeeThrough = 8;

    bool contains(int x, int y) const { return x >= 0 && x < cols && y >= 0 && y < rows; }
    size_t indexOf(int x, int y) const { return static_cast<size_t>(y) * cols + x; }

    /// A cell's byte, and its value without the see-through mark. Both are -1 outside the grid.
    int byteAt(int x, int y) const { return contains(x, y) ? cells[indexOf(x, y)] : -1; }
    int valueAt(int x, int y) const {
        const int byte = byteAt(x, y);
        return byte >= kSeeThrough ? byte - kSeeThrough : byte;
    }

    /// In pixels.
    int width = 0;
    int height = 0;
    int cols = 0;
    int rows = 0;
    /// Two numbers that the client only carries.
    int valueA = 0;
    int valueB = 0;
    /// cols x rows of them, row by row.
    std::vector<int8_t> cells = {};
};
