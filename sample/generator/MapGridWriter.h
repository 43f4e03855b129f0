#pragma once

#include <string>
#include <vector>

#include "world/grid/LWMapData.h"

namespace generator {

/// A map of free cells, as large in pixels as they are.
LWMapData openMap(int cols, int rows);

/// A map from rows of equal length, the top one first: '#' is a wall, '~' is see-through, and the rest is free.
LWMapData drawnMap(const std::vector<std::string>& rows);

/// The bytes of a map grid file.
std::string writeMapGrid(const LWMapData& map);

}  // namespace generator
