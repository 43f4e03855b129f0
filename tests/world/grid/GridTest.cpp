/*
 * Checks the route search, its grid and its caches against hand-written expectations and against
 * DirectAstar, a plain second form of the same search. Maps come from a generator or from drawings
 * in which '#' is a blocked cell; they go to an LWAstar, or to a RoutePlanner that holds one. The
 * tests of the planner then ask for paths as lists of packed cells, together with a result code.
 * Random tests use fixed seeds, so a failure comes back on the next run with the same round and
 * index.
 */
#include <zlib.h>

#include <random>

#include "support/LogCapture.h"
#include "support/Worlds.h"
#include "world/grid/CMapUtil.h"
#include "world/grid/RoutePlanner.h"

namespace test {
namespace {

using generator::drawnMap;
using generator::openMap;
using Cells = RoutePlanner::Cells;

// Packs x and y into one number as the planner's paths do; (0, 1) becomes 1, for example.
Cells cells(std::initializer_list<Cell> list) {
    Cells packed;
    for (const Cell cell : list) packed.push_back(cell.packed());
    return packed;
}

// Takes the map by value, so a test can hand one over and still change or compare its own.
std::unique_ptr<LWMapData> owned(LWMapData map) {
    return std::make_unique<LWMapData>(std::move(map));
}

std::unique_ptr<LWMapData> parse(const std::string& file) {
    return CMapUtil::parseMapFile(engine::asBytes(file));
}

// Pairs of bytes are read high byte first: 1, 2 is 1 * 256 + 2 = 258, and 1, 4 is 260.
TEST(MapGridFile, IsBigEndianWithSignedCells) {
    engine::Bytes content{0, 7, 1, 2, 0, 2, 0, 2, 1, 4, 0, 60};
    // The cells begin at byte 54 whatever fills the gap after the twelve bytes in use, so the
    // filler is deliberately not zero.
    content.resize(54, 0xEE);
    // Cells lie row by row: (1, 0) is 12 and (0, 1) is 4. Bit 1 forbids standing, bit 4 forbids
    // attacking and bit 8 makes a cell clear, so 9 = 8 + 1 can be attacked but not stood on. 0xFF
    // has bit 8 too and is still not clear, because it is read as -1.
    content.insert(content.end(), {9, 12, 4, 0xFF});
    engine::Bytes file(200);
    // Holds the room in the buffer before compress and the packed length after it, so the parser
    // gets no unused bytes.
    uLongf size = file.size();
    ASSERT_EQ(compress(file.data(), &size, content.data(), content.size()), Z_OK);

    LWAstar finder;
    ASSERT_TRUE(finder.setMap(CMapUtil::parseMapFile({file.data(), size})));
    const LWMapData& map = *finder.getMapData();
    EXPECT_EQ(std::tuple(map.valueA, map.valueB, map.width, map.height), std::tuple(7, 258, 260, 60));
    const auto allows = [&](int x, int y) {
        return std::tuple(finder.isAllowStand(x, y), finder.isAllowAttack(x, y), finder.isClarity(x, y));
    };
    EXPECT_EQ(allows(0, 0), std::tuple(false, true, true));
    EXPECT_EQ(allows(1, 0), std::tuple(true, false, true));
    EXPECT_EQ(allows(0, 1), std::tuple(true, false, false));
    EXPECT_EQ(allows(1, 1), std::tuple(false, false, false));
    // Outside the grid everything is forbidden; x = -1 must not reach back into the row before.
    EXPECT_EQ(allows(-1, 1), std::tuple(false, false, false));
}

TEST(MapGridFile, ABadOneGivesNothing) {
    const std::string good = generator::writeMapGrid(openMap(9, 9));
    // The header still promises 81 cells while only 80 follow.
    LWMapData tooFewCells = openMap(9, 9);
    tooFewCells.cells.pop_back();
    EXPECT_TRUE(parse(good));
    // 2560 * 2559 = 6551040 cells are accepted, and one more row, 6553600 in all, is refused
    // below.
    EXPECT_TRUE(parse(generator::writeMapGrid(openMap(2560, 2559))));
    for (const std::string& bad :
         {std::string(), std::string("no zlib"), good.substr(0, good.size() - 1), generator::writeMapGrid(tooFewCells),
          generator::writeMapGrid(openMap(2560, 2560))}) {
        EXPECT_FALSE(parse(bad)) << bad.size();
    }
}

// Runs the same random requests through both forms. One finder serves all 40 searches of a round,
// so anything an earlier search left behind shows up as a difference.
TEST(Routes, AreThoseOfTheDirectForm) {
    std::mt19937 random(7);
    const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
    for (unsigned round = 0; round < 12; ++round) {
        LWMapData map = round % 2 ? roomsAndCorridors(60, round) : openMap(45, 30);
        // Round 0 keeps its map as generated; round 11 overwrites up to 550 cells with values from
        // the whole signed range.
        for (unsigned i = 0; i < round * 50; ++i)
            map.cells[random() % map.cells.size()] = static_cast<int8_t>(random());
        const auto anyCell = [&] { return Cell{below(map.cols), below(map.rows)}; };
        DirectAstar direct(map);
        LWAstar finder;
        finder.setMap(owned(map));

        for (int i = 0; i < 40; ++i) {
            const Cell blocked = anyCell();
            // The point is added in both branches, so a removal always meets a point that is
            // there, and DirectAstar only has to know the final state.
            finder.addNoStandingPoint(blocked.x, blocked.y);
            if (below(2)) {
                direct.noStanding.insert(blocked.packed());
            } else {
                direct.noStanding.erase(blocked.packed());
                finder.removeNoStandingPoint(blocked.x, blocked.y);
            }
            const Cell start = anyCell();
            const Cell end = anyCell();
            // Every third search gets a limit from 0 to 199. A limit of 0 lets the search run on,
            // as the long search further down relies on.
            const uint16_t limit = i % 3 ? 0 : below(200);
            ASSERT_EQ(searchWith(finder, start, end, limit), direct.search(start, end, limit)) << round << " " << i;
            // Moves the cell by up to 4 each way, so near an edge the tapped cell can lie outside
            // the map.
            const Cell tapped = anyCell() + Cell{below(9) - 4, below(9) - 4};
            ASSERT_EQ(finder.nearestStandable(tapped), direct.nearestStandable(tapped)) << round << " " << i;
        }
    }
}

TEST(Routes, TheNearestFreeCellIsTheBreadthFirstOneOrNone) {
    std::mt19937 random(3);
    LWMapData map = drawnMap(std::vector<std::string>(9, "#########"));
    LWAstar finder;
    finder.setMap(owned(map));
    EXPECT_FALSE(finder.nearestStandable({4, 4}));
    for (int i = 0; i < 300; ++i) {
        LWMapData sparse = map;
        // The same cell can be drawn twice, so one to four of the 81 cells are free and an answer
        // always exists.
        for (int freed = 0; freed < 4; ++freed) sparse.cells[random() % 81] = 0;
        finder.setMap(owned(sparse));
        // x runs from -1 to 9, one column beyond the map on either side.
        ASSERT_EQ(finder.nearestStandable({i % 11 - 1, 4}), DirectAstar(sparse).nearestStandable({i % 11 - 1, 4})) << i;
    }
    // At the ends of the int range a plain x + 1 or a difference would overflow; the last map
    // still has a free cell to find.
    EXPECT_TRUE(finder.nearestStandable({INT32_MAX, INT32_MIN}));
}

TEST(Routes, NeitherTheStepCountNorTheWorkSpaceWraps) {
    LWMapData map = openMap(300, 300);
    // Row 290 is closed except for x = 299, so the search has to flood nearly all of the 90000
    // cells before it gets through.
    std::fill_n(map.cells.begin() + 290 * 300, 299, LWMapData::kNoStanding);
    RoutePlanner planner;
    planner.setMap(owned(map));
    LWAstar finder(planner.finder());
    EXPECT_GT(searchWith(finder, {0, 0}, {0, 299}, 0).steps, 65536u);
    Cells path;
    // A way of about 600 cells exists, so it is not the length limit of 30000 that refuses this
    // request.
    EXPECT_EQ(planner.findPath({0, 0}, {0, 299}, path, 30000), RoutePlanner::kTooLong);

    const DirectAstar::Outcome expected = searchWith(finder, {50, 50}, {60, 55}, 0);
    // With the two searches before it, the loop brings this finder to 65536. If searches were
    // numbered in 16 bits, the second repeat below would get the number of the expected one and
    // take its old marks for new.
    for (int i = 0; i < 65534; ++i) searchWith(finder, {0, 0}, {1, 0}, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(searchWith(finder, {50, 50}, {60, 55}, 0), expected);
}

// Result 1 stands for a usable path, which leaves out the start cell. A clear straight line
// includes the target, while a way around something stops on a cell beside it.
TEST(Routes, StraightOnesEndOnTheTargetAndOthersBeforeIt) {
    const LogCapture log;
    RoutePlanner planner;
    Cells path;
    // Without a map the answer is 0, and nothing is logged.
    EXPECT_EQ(planner.findPath({0, 0}, {1, 1}, path, 30000), 0);
    planner.setMap(owned(drawnMap({".......##",  //
                                   ".......##",  //
                                   "..#.....#",  //
                                   ".........",  //
                                   "........."})));
    const std::tuple<Cell, Cell, int, Cells> cases[] = {{{0, 0}, {3, 1}, 1, cells({{1, 1}, {2, 1}, {3, 1}})},
                                                        {{0, 0}, {0, 0}, 1, {}},
                                                        {{0, 2}, {5, 2}, 1, cells({{1, 1}, {2, 1}, {3, 2}, {4, 2}})},
                                                        {{1, 2}, {2, 2}, 1, cells({{2, 1}})},
                                                        {{6, 2}, {7, 3}, 1, cells({{7, 2}})},
                                                        {{6, 4}, {7, 5}, 0, cells({{6, 4}})},
                                                        {{0, 0}, {2, 2}, 0, {}},
                                                        {{20, 0}, {3, 3}, 0, {}}};
    for (const auto& [start, end, result, expected] : cases) {
        // Paths are appended to what the caller passes in, so the last case's cells have to go
        // first.
        path.clear();
        EXPECT_EQ(planner.findIsolatedPath(start, end, path, 30000), result) << end.x << "," << end.y;
        EXPECT_EQ(path, expected) << end.x << "," << end.y;
    }
    // Only the start outside the map is logged; the target outside it is not.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"LWAstar::findPath try to index outside 20,0, map size:9,5"});
    // The line is returned without its two ends, and (0, 0) to (4, 4) gives nothing because it
    // crosses the blocked (2, 2).
    EXPECT_EQ(planner.finder().judBarrier(0, 0, 3, 0), (std::vector<Cell>{{1, 0}, {2, 0}}));
    EXPECT_TRUE(planner.finder().judBarrier(0, 0, 4, 4).empty());
}

TEST(Routes, LimitsCutOrRefuse) {
    RoutePlanner planner;
    planner.setMap(owned(openMap(40, 40)));
    // The wall leaves one gap, at (20, 39), so the way to (30, 0) leads down the whole map and
    // back.
    for (int y = 0; y < 39; ++y) planner.addNoStandingPoint(20, y);
    const auto request = [&](Cell end, int16_t limit) {
        Cells path;
        const int result = planner.findIsolatedPath({0, 0}, end, path, limit);
        return std::pair(result, static_cast<int>(path.size()));
    };
    // A straight way is cut to the limit. Around the wall the limit counts search steps instead:
    // 200 are too few and refuse, whereas 20 give a partial path.
    EXPECT_EQ(request({10, 0}, 3), std::pair(1, 3));
    EXPECT_EQ(request({30, 0}, 30000).first, 1);
    EXPECT_EQ(request({30, 0}, 0), std::pair(-1, 0));
    EXPECT_EQ(request({30, 0}, 200), std::pair(-1, 0));
    EXPECT_EQ(request({30, 0}, 20).first, 1) << "a search stopped below 100 steps gives what it has";
}

TEST(Routes, ZonesAreThoseOfTheLastUpdate) {
    RoutePlanner planner;
    planner.setMap(owned(drawnMap({"..#.#.."})));
    const auto zones = [&] {
        std::vector<int> row;
        // x = 7 lies one beyond the seven columns and has to read -1.
        for (int x = 0; x < 8; ++x) row.push_back(planner.finder().getMapZone(x, 0));
        return row;
    };
    EXPECT_EQ(zones(), std::vector(8, -1));
    planner.addNoStandingPoint(1, 0);
    planner.updateMapZone();
    planner.removeNoStandingPoint(1, 0);
    // Cell 1 was freed after the update and still reads as blocked. The free areas are cell 0,
    // cell 3 and cells 5 to 6; the third gets number 3, while the single cells read 0 like blocked
    // ones.
    EXPECT_EQ(zones(), (std::vector{0, 0, 0, 0, 0, 3, 3, -1}));
    Cells path;
    EXPECT_EQ(planner.findPath({5, 0}, {4, 0}, path, 30000), 0);
    EXPECT_TRUE(path.empty());
}

// There are two stores: saved paths, looked up by start and target, and the path found last, which
// also answers for cells along it. The detour is no way a search would choose here, so getting it
// back proves that a store answered.
TEST(Routes, TheCachesAnswerUntilTheGridChanges) {
    RoutePlanner planner;
    planner.setMap(owned(openMap(9, 9)));
    const Cells detour = cells({{0, 1}, {1, 2}, {2, 1}, {3, 0}});
    const auto request = [&](Cell end) {
        Cells path;
        planner.findPath({0, 0}, end, path, 30000);
        return path;
    };
    planner.savePath(1, detour, {0, 0}, {4, 0});
    // Drops only the path found last, so the next answer has to come from the saved ones.
    planner.clearPathFound();
    EXPECT_EQ(request({4, 0}), detour);
    Cells appended = {7};
    // An isolated request leaves the found path alone; otherwise the next request could not get
    // three cells of it.
    EXPECT_EQ(planner.findIsolatedPath({0, 0}, {0, 1}, appended, 30000), 1);
    EXPECT_EQ(appended, (Cells{7, 1}));
    // The target lies on the found path, which is cut there to its first three cells.
    EXPECT_EQ(request({2, 1}), cells({{0, 1}, {1, 2}, {2, 1}}));
    EXPECT_FALSE(planner.isPathFound({0, 0}, {3, 0})) << "the found path has been shortened";

    // A failure is remembered as well: -1 comes back although the map is open. It does not replace
    // the found path.
    planner.savePath(-1, {}, {0, 0}, {5, 5});
    EXPECT_EQ(planner.findIsolatedPath({0, 0}, {5, 5}, appended, 30000), -1);
    EXPECT_TRUE(planner.isPathFound({0, 0}, {1, 2}));

    // The order matters, as the second change removes the point that the first one added. Even a
    // new map equal to the old one has to empty the stores.
    const std::function<void()> changes[] = {[&] { planner.addNoStandingPoint(1, 2); },
                                             [&] { planner.removeNoStandingPoint(1, 2); },
                                             [&] { planner.setMap(owned(openMap(9, 9))); }};
    for (const auto& change : changes) {
        planner.savePath(1, detour, {0, 0}, {3, 0});
        change();
        EXPECT_EQ(request({3, 0}), cells({{1, 0}, {2, 0}, {3, 0}}));
    }
}

// A change to one finder must not show in its copy, whether or not the two share cells until then.
TEST(Routes, ACopyKeepsItsGrid) {
    LWAstar finder;
    finder.setMap(owned(openMap(3, 3)));
    const LWAstar copy(finder);
    finder.addNoStandingPoint(1, 1);
    EXPECT_FALSE(finder.isAllowStand(1, 1));
    EXPECT_TRUE(copy.isAllowStand(1, 1));
}

}  // namespace
}  // namespace test
