#pragma once

#include <string>

#include "generator/AnimationWriter.h"
#include "generator/MapGridWriter.h"
#include "support/DirectAstar.h"
#include "support/Stage.h"
#include "support/TempDir.h"

class LWAstar;

namespace test {

/// Rooms of 19 x 19 cells with pillars, joined by corridors through their thick walls; the same for the same seed.
LWMapData roomsAndCorridors(int side, unsigned seed = 1);

/// What the client's finder gives, in the terms of the direct one.
DirectAstar::Outcome searchWith(LWAstar& finder, Cell start, Cell end, uint16_t limit);

/// Writes `name` + "_S_" and "_M_" + each direction's letter + ".lw": four frames of 20 x 40 pixels and 0.1 s each.
void writeFigure(const TempDir& folder, const std::string& name, engine::Color4B color, int depth = 0);

/// For as long as it lives, the world's map is in the running scene and the world is ticked at the start of every
/// frame, as in a world scene. The world and the animations go with it.
class ShownWorld : public engine::Trackable {
public:
    ShownWorld();
    ~ShownWorld() override;

    /// Loads the grid, with a blue mini-map and the slices "<id>_<row>_<column>.jpg" of the folder, and looks at
    /// its lower left corner.
    static void enterMap(const TempDir& folder, const LWMapData& map, int id = 1);
};

}  // namespace test
