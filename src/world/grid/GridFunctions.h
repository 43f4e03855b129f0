#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"

// Everyday questions about the world's grid. Points hold cell numbers. Those that ask the world for a path go through
// its caches, and count cells as it lists them: a path round an obstacle leaves out its end. GL thread only.

int getDistance(int x1, int y1, int x2, int y2);

/// Whether a path of fewer than `n` cells leads there. Always true when `n` is 0.
bool canReach(int x1, int y1, int x2, int y2, int n);

/// The path's n-th cell from the end; (x2, y2) when `n` is not positive, (-1, -1) when there is no path, and (-2, -2)
/// when it is shorter than that.
engine::Point getNearbyTarget(int x1, int y1, int x2, int y2, int n);

/// A standable cell less than `n` steps from (cx, cy) in one of the eight directions: any of them, or the nearest to
/// (x, y) other than that cell itself. (0, 0) when there is none.
engine::Point getNearbyPoint(int x, int y, int cx, int cy, int n, bool random);

/// From 0 (up, or the same cell) clockwise to 7.
int calDirection(int x1, int y1, int x2, int y2);

/// Whether each cell of the straight way, or one at most `width` cells to its side, can be stood on.
bool IsLineEnable(int x1, int y1, int x2, int y2, uint8_t width);

/// The way one faces at pixel (x2, y2) when looking at pixel (x1, y1): 1 up, 2 right, 3 down, 4 left.
int getDirWithPoints(float x1, float y1, float x2, float y2);

/// Whether two cells meet at a corner or, without `diagonal`, along a side.
bool checkGridBorder(int x1, int y1, int x2, int y2, bool diagonal);
