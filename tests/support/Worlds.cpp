/*
 * Generates maps and figures for world tests and runs the game world inside a stage. Maps are
 * carved out of solid rock by a seeded generator, so a failing search can be repeated. The shown
 * world needs a director that is already running a scene; it puts the map there, drives the
 * world's tick from the scheduler, and clears the world and the animation cache when it goes.
 */
#include "support/Worlds.h"

#include <limits>
#include <random>

#include "framework/lw/animation/data/LWAnimationCache.h"
#include "world/LWGameWorld.h"
#include "world/map/LWTileMap.h"

namespace test {

LWMapData roomsAndCorridors(int side, unsigned seed) {
    // Rooms repeat every 24 cells, which leaves 24 - 19 = 5 cells of wall between them.
    constexpr int kPitch = 24;
    constexpr int kRoom = 19;
    constexpr int kCorridor = 3;
    std::mt19937 random(seed);
    LWMapData map = generator::openMap(side, side);
    std::ranges::fill(map.cells, LWMapData::kNoStanding);
    const auto dig = [&](int left, int bottom, int width, int height, bool pillars) {
        // Clipped to the grid, so rooms and corridors at the upper and right borders may be cut
        // short.
        for (int y = bottom; y < std::min(bottom + height, side); ++y) {
            for (int x = left; x < std::min(left + width, side); ++x) {
                // Stores 1 for a pillar, about one cell in 25, and 0 for open floor. Corridors
                // draw no random number here. The order of the draws fixes the map, so changing it
                // changes the map of every seed.
                map.cells[map.indexOf(x, y)] = pillars && random() % 25 == 0;
            }
        }
    };
    // Offsets run from 0 to 15, so a corridor 3 cells wide ends at cell 18 at the latest, the last
    // of the room's 19.
    const auto doorway = [&] { return static_cast<int>(random() % (kRoom - kCorridor)); };
    for (int y = 0; y < side; y += kPitch) {
        for (int x = 0; x < side; x += kPitch) {
            dig(x, y, kRoom, kRoom, true);
            // Four times in five a corridor leads on to the right, and likewise upwards, so some
            // rooms may be cut off.
            if (random() % 5 != 0) dig(x + kRoom, y + doorway(), kPitch - kRoom, kCorridor, false);
            if (random() % 5 != 0) dig(x + doorway(), y + kRoom, kCorridor, kPitch - kRoom, false);
        }
    }
    return map;
}

DirectAstar::Outcome searchWith(LWAstar& finder, Cell start, Cell end, uint16_t limit) {
    DirectAstar::Outcome outcome;
    finder.init(start.x, start.y, end.x, end.y);
    // findPath has to run between init and GetPath, which collects the cells of the path just
    // found.
    outcome.stoppedOnNode = finder.findPath(outcome.steps, limit).has_value();
    finder.GetPath(outcome.cells, 0);
    return outcome;
}

void writeFigure(const TempDir& folder, const std::string& name, engine::Color4B color, int depth) {
    // One strip of 80 x 40 pixels holds the four frames of 20 x 40 side by side, and the six
    // animation files share it.
    solidImage(80, 40, color).savePng(folder.path(name + ".png"));
    AnimationFile strip = generator::filmStrip(name + ".png", 4, {20, 40}, 6);
    strip.depth = depth;
    for (const char* ending : {"_S_N.lw", "_S_E.lw", "_S_S.lw", "_M_N.lw", "_M_E.lw", "_M_S.lw"}) {
        folder.write(name + ending, generator::writeAnimation(strip));
    }
}

ShownWorld::ShownWorld() {
    engine::Director::shared().setAnimationInterval(kFrameSeconds);
    Stage::show(LWGameWorld::shareGameWorld()->getMap())->reset();
    engine::Scheduler::shared().scheduleUpdate(this, std::numeric_limits<int>::min(), [](float seconds) {
        // The world counts in whole milliseconds, so a frame of 1/30 s ticks it by 33.
        LWGameWorld::shareGameWorld()->tick(engine::truncate(seconds * 1000));
    });
}

ShownWorld::~ShownWorld() {
    LWGameWorld::purgeGameWorld();
    LWAnimationCache::purgeSharedAnimationCache();
}

void ShownWorld::enterMap(const TempDir& folder, const LWMapData& map, int id) {
    solidImage(8, 8, kBlue).savePng(folder.path("mini.png"));
    LWGameWorld* world = LWGameWorld::shareGameWorld();
    // The files and the load path must be in place before sceneChange, which loads from them.
    // "grid" is overwritten by the next map entered from the same folder.
    world->setLoadPath(folder.path(std::to_string(id)), folder.write("grid", generator::writeMapGrid(map)),
                       folder.path("mini.png"));
    world->sceneChange(id, 0, 0);
}

}  // namespace test
