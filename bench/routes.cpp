// The route search against its direct form, and on a huge map against a small one.

#include <random>

#include "engine/core/Log.h"
#include "support/Figures.h"
#include "support/Worlds.h"
#include "world/grid/RoutePlanner.h"

namespace {

constexpr int16_t kLimit = 30000;
constexpr size_t kRequests = 40;

/// The best time of each. They take turns, so that a busy moment of the machine does not fall on one alone.
std::pair<double, double> bestSeconds(const std::function<void()>& first, const std::function<void()>& second) {
    // Starts at infinity, so that the first round's times always replace it.
    std::pair best{HUGE_VAL, HUGE_VAL};
    for (int round = 0; round < 7; ++round) {
        best.first = std::min(best.first, bench::secondsPerCall(first, 1));
        best.second = std::min(best.second, bench::secondsPerCall(second, 1));
    }
    return best;
}

void compareWithDirectForm(int side) {
    const LWMapData map = test::roomsAndCorridors(side);
    test::DirectAstar direct(map);
    LWAstar finder;
    // The finder gets a copy of the map the direct form searches, so a difference in routes comes
    // from the search alone.
    finder.setMap(std::make_unique<LWMapData>(map));

    // Seeded with the side, so each map size gets the same requests in every run.
    std::mt19937 random(side);
    const auto freeCell = [&] {
        const Cell any{static_cast<int>(random() % side), static_cast<int>(random() % side)};
        // Moves a random cell to the nearest one that can be stood on; value() throws if the map
        // has none.
        return finder.nearestStandable(any).value();
    };
    std::vector<std::pair<Cell, Cell>> requests;
    int differing = 0;
    while (requests.size() < kRequests) {
        const auto [start, end] = requests.emplace_back(std::pair{freeCell(), freeCell()});
        // Routes are compared while the requests are gathered, outside the timing. Each mismatch
        // adds one.
        differing += direct.search(start, end, kLimit) != test::searchWith(finder, start, end, kLimit);
    }
    const auto [plain, ours] = bestSeconds(
        [&] {
            for (const auto& [start, end] : requests) direct.search(start, end, kLimit);
        },
        [&] {
            for (const auto& [start, end] : requests) test::searchWith(finder, start, end, kLimit);
        });
    const std::string where = engine::format("%d x %d cells: ", side, side);
    bench::reportAtMost(where + "routes that differ from the direct form's", differing, 0);
    // One timing covers all 40 requests: 0.08 s would be 2 ms a search.
    bench::report(where + "one search", ours / kRequests * 1e3, "ms");
    bench::reportAtLeast(where + "speed against the direct form", plain / ours, 3, "x");
}

/// Round a short wall. The two ends alternate, so that no cache answers.
std::function<void()> shortSearch(int side, bool isolated) {
    // Shared, because std::function copies what it holds; the planner lives as long as the
    // returned function.
    const auto planner = std::make_shared<RoutePlanner>();
    planner->setMap(std::make_unique<LWMapData>(generator::openMap(side, side)));
    // The wall covers x = 25 from y = 20 to 29, so the straight line between (20, 25) and (30, 25)
    // is blocked and the route has to go round an end.
    for (int y = 20; y < 30; ++y) planner->addNoStandingPoint(25, y);
    return [=, start = Cell{20, 25}, end = Cell{30, 25}]() mutable {
        RoutePlanner::Cells path;
        // Swaps the captured ends, which persist between calls: the first search runs from (30,
        // 25) to (20, 25), the second back.
        std::swap(start, end);
        isolated ? planner->findIsolatedPath(start, end, path, kLimit) : planner->findPath(start, end, path, kLimit);
    };
}

}  // namespace

int main() {
    for (const int side : {200, 350, 512}) compareWithDirectForm(side);
    for (const bool isolated : {false, true}) {
        // The huge map has 1,600 times the cells but the same wall and ends, so the ratio shows
        // whether a search pays for the size of the map.
        const auto [small, huge] = bestSeconds(shortSearch(50, isolated), shortSearch(2000, isolated));
        bench::reportAtMost(engine::format("a short %s on 2,000 x 2,000 cells, against 50 x 50",
                                           isolated ? "findIsolatedPath" : "findPath"),
                            huge / small, 1.15, "x");
    }
}
