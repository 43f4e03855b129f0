// The route search against its direct form, and on a huge map against a small one.

#include <random>

#include "engine/core/Log.h"
#include "support/Figures.h"
#include "support/Worlds.h"
#include "world/grid/RoutePlanner.h"

namespace {

constexpr int16_t kLimit = 30000;
constexpr size_t kRequests = 40;

void compareWithDirectForm(int side) {
    const LWMapData map = test::roomsAndCorridors(side);
    test::DirectAstar direct(map);
    LWAstar finder;
    finder.setMap(std::make_unique<LWMapData>(map));

    std::mt19937 random(side);
    const auto freeCell = [&] {
        const Cell any{static_cast<int>(random() % side), static_cast<int>(random() % side)};
        return finder.nearestStandable(any).value();
    };
    std::vector<std::pair<Cell, Cell>> requests;
    int differing = 0;
    while (requests.size() < kRequests) {
        const auto [start, end] = requests.emplace_back(std::pair{freeCell(), freeCell()});
        differing += direct.search(start, end, kLimit) != test::searchWith(finder, start, end, kLimit);
    }
    const double plain = bench::secondsPerCall([&] {
        for (const auto& [start, end] : requests) direct.search(start, end, kLimit);
    });
    const double ours = bench::secondsPerCall([&] {
        for (const auto& [start, end] : requests) test::searchWith(finder, start, end, kLimit);
    });
    const std::string where = engine::format("%d x %d cells: ", side, side);
    bench::reportAtMost(where + "routes that differ from the direct form's", differing, 0);
    bench::report(where + "one search", ours / kRequests * 1e3, "ms");
    bench::reportAtLeast(where + "speed against the direct form", plain / ours, 3, "x");
}

/// Round a short wall. The two ends alternate, so that no cache answers.
double shortSearchSeconds(int side, bool isolated) {
    RoutePlanner planner;
    planner.setMap(std::make_unique<LWMapData>(generator::openMap(side, side)));
    for (int y = 20; y < 30; ++y) planner.addNoStandingPoint(25, y);
    Cell start{20, 25};
    Cell end{30, 25};
    return bench::secondsPerCall([&] {
        RoutePlanner::Cells path;
        std::swap(start, end);
        isolated ? planner.findIsolatedPath(start, end, path, kLimit) : planner.findPath(start, end, path, kLimit);
    });
}

}  // namespace

int main() {
    for (const int side : {200, 350, 512}) compareWithDirectForm(side);
    for (const bool isolated : {false, true}) {
        const double small = shortSearchSeconds(50, isolated);
        bench::reportAtMost(engine::format("a short %s on 2,000 x 2,000 cells, against 50 x 50",
                                           isolated ? "findIsolatedPath" : "findPath"),
                            shortSearchSeconds(2000, isolated) / small, 1.15, "x");
    }
}
