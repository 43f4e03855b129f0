#include "world/grid/RouteSearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "world/grid/OpenHeap.h"

namespace {

constexpr int kStraightStepCost = 12;
constexpr int kDiagonalStepCost = 13;
constexpr int kCostPerBlockedNeighbour = 4;
constexpr int kEstimatePerCell = 10;

/// What a search knows of a cell. It counts only while the stamp is that search's, so nothing is ever cleared.
struct Visit {
    /// No cost is below it, so a closed cell is never improved.
    static constexpr int32_t kClosed = -1;

    int32_t cost;
    uint16_t stamp;
    /// The index into `xyDir` of the step that leads here.
    uint8_t arrival;
};

class SearchSpace {
public:
    uint32_t search(const WalkGrid& grid, Cell start, Cell end, uint32_t limit, std::vector<PackedCell>& route) {
        prepare(grid.bytes().size());
        // The start stays in the heap while its neighbours go in: the heap's shape decides later ties.
        open_.push(start.packed(), 0);
        visits_[grid.indexOf(start)] = {0, stamp_, 0};
        expand(grid, start, end);
        open_.pop();

        uint32_t steps = 1;
        while (!open_.empty() && open_.top() != end.packed() && (limit == 0 || steps <= limit)) {
            expand(grid, Cell::unpack(open_.pop()), end);
            ++steps;
        }
        route.clear();
        if (!open_.empty()) trace(grid, start, Cell::unpack(open_.top()), route);
        return steps;
    }

private:
    struct Free {
        void operator()(Visit* visits) const { std::free(visits); }
    };

    void prepare(size_t cellCount) {
        open_.clear();
        if (cellCount > capacity_ || stamp_ == std::numeric_limits<uint16_t>::max()) {
            // From calloc, the pages that no search reaches take neither time nor memory.
            auto* visits = static_cast<Visit*>(std::calloc(cellCount, sizeof(Visit)));
            if (!visits) throw std::bad_alloc();
            visits_.reset(visits);
            capacity_ = cellCount;
            stamp_ = 0;
        }
        ++stamp_;
    }

    void expand(const WalkGrid& grid, Cell cell, Cell end) {
        const uint16_t stamp = stamp_;
        const int rowOffset = grid.offsetOf({0, 1});
        const uint8_t* ground = grid.bytes().data() + grid.indexOf(cell);
        Visit* visit = visits_.get() + grid.indexOf(cell);
        const int32_t costSoFar = std::exchange(visit->cost, Visit::kClosed);
#pragma GCC unroll 8
        for (uint8_t direction = 0; direction < kDirections; ++direction) {
            const int offset = xyDir[direction].y * rowOffset + xyDir[direction].x;
            if (ground[offset] & WalkGrid::kBlocked) continue;
            const int32_t cost = costSoFar + ground[offset] * kCostPerBlockedNeighbour +
                                 (direction < kStraightDirections ? kStraightStepCost : kDiagonalStepCost);
            Visit& neighbour = visit[offset];
            if (neighbour.stamp != stamp) {
                neighbour = {cost, stamp, direction};
                open(cell + xyDir[direction], cost, end);
            } else if (neighbour.cost >= cost) {
                // It keeps its place in the heap.
                neighbour = {cost, stamp, direction};
            }
        }
    }

    void open(Cell cell, int32_t cost, Cell end) {
        const int distance = std::abs(end.x - cell.x) + std::abs(end.y - cell.y);
        open_.push(cell.packed(), cost + distance * kEstimatePerCell);
    }

    void trace(const WalkGrid& grid, Cell start, Cell last, std::vector<PackedCell>& route) const {
        for (Cell cell = last; cell != start; cell = cell + xyDir[visits_[grid.indexOf(cell)].arrival] * -1) {
            route.push_back(cell.packed());
        }
        route.push_back(start.packed());
        std::ranges::reverse(route);
    }

    std::unique_ptr<Visit[], Free> visits_;
    size_t capacity_ = 0;
    uint16_t stamp_ = 0;
    OpenHeap open_;
};

}  // namespace

uint32_t searchRoute(const WalkGrid& grid, Cell start, Cell end, uint32_t limit, std::vector<PackedCell>& route) {
    thread_local SearchSpace space;
    return space.search(grid, start, end, limit, route);
}
