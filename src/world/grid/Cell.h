#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Geometry.h"

/// The side of a cell, in pixels.
constexpr int kCellSize = 30;

/// A cell in a path or a set: x in the high 16 bits, y in the low ones.
using PackedCell = uint32_t;

/// A column and a row, or a step between cells. Row 0 is the bottom of the map.
struct Cell {
    static constexpr Cell unpack(PackedCell cell) {
        return {static_cast<int>(cell >> 16), static_cast<int>(cell & 0xFFFF)};
    }
    /// The cell that a point holding cell numbers names.
    static constexpr Cell from(engine::Point point) { return {engine::truncate(point.x), engine::truncate(point.y)}; }

    /// Keeps the low 16 bits of each number.
    constexpr PackedCell packed() const { return static_cast<PackedCell>(x) << 16 | static_cast<uint16_t>(y); }
    constexpr engine::Point toPoint() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    /// In map pixels.
    constexpr engine::Point centre() const { return toPoint() * kCellSize + engine::Point(kCellSize, kCellSize) / 2; }

    /// One cell on the straight way to the goal, which runs diagonally first.
    constexpr Cell stepToward(Cell goal) const { return {(goal.x > x) - (goal.x < x), (goal.y > y) - (goal.y < y)}; }

    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    constexpr Cell operator*(int times) const { return {x * times, y * times}; }
    constexpr bool operator==(const Cell&) const = default;

    int x = 0;
    int y = 0;
};

constexpr int kDirections = 8;
constexpr int kStraightDirections = 4;

/// The order in which searches visit a cell's neighbours: the straight steps, then the diagonal ones.
constexpr std::array<Cell, kDirections> xyDir{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

/// The eight directions, clockwise from up.
constexpr std::array<Cell, kDirections> kDirectionRing{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

/// A step's place in the ring; 0 for anything that is no single step.
constexpr int ringIndexOf(Cell step) {
    for (int index = 0; index < kDirections; ++index) {
        if (kDirectionRing[index] == step) return index;
    }
    return 0;
}

/// The step that lies some eighths of a turn clockwise (or, down to -8, counter-clockwise) from another.
constexpr Cell turned(Cell step, int eighths) {
    return kDirectionRing[(ringIndexOf(step) + kDirections + eighths) % kDirections];
}
