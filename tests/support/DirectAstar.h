#pragma once

#include <memory>
#include <queue>
#include <set>
#include <vector>

#include "world/grid/Cell.h"
#include "world/grid/LWMapData.h"

namespace test {

/// The route search in its plainest form: a node allocated for each cell, penalties counted afresh, and both indexes
/// swept after each search. It defines the routes that `LWAstar` must find, and the speed that it must beat.
class DirectAstar {
public:
    struct Outcome {
        bool operator==(const Outcome&) const = default;

        bool stoppedOnNode = false;
        uint32_t steps = 0;
        /// Without the first and the last.
        std::vector<PackedCell> cells = {};
    };

    explicit DirectAstar(LWMapData map);

    Outcome search(Cell start, Cell end, uint32_t limit);
    /// Breadth first, beyond the map's edges too. There must be a standable cell.
    Cell nearestStandable(Cell from) const;

    std::set<PackedCell> noStanding;

private:
    struct Node {
        Cell cell;
        int32_t cost = 0;
        const Node* parent = nullptr;
    };
    using Entry = std::pair<PackedCell, uint32_t>;
    struct ComesLater {
        bool operator()(const Entry& a, const Entry& b) const { return a.second > b.second; }
    };

    bool isStandable(Cell cell) const;
    size_t indexOf(Cell cell) const { return map_.indexOf(cell.x, cell.y); }
    void open(Node node, uint32_t estimate);
    void expand(const Node& node, Cell end);
    void clear();

    LWMapData map_;
    std::vector<std::unique_ptr<Node>> open_;
    std::vector<std::unique_ptr<Node>> closed_;
    std::priority_queue<Entry, std::vector<Entry>, ComesLater> heap_;
};

}  // namespace test
