#pragma once

#include <vector>

#include "world/grid/WalkGrid.h"

/// The A* search between two different cells of the grid. It stops on the end, or on the best open cell once it has
/// expanded more than `limit` cells (0 is no limit). `route` becomes the cells from the start to where it stopped, or
/// empty when it ran out of cells. Returns how many it expanded.
///
/// Servers and scripts rely on the very routes, so the costs, the order of the neighbours and the heap's handling of
/// ties are all part of the contract. Any number of threads may search at once: each has a work space of its own.
uint32_t searchRoute(const WalkGrid& grid, Cell start, Cell end, uint32_t limit, std::vector<PackedCell>& route);
