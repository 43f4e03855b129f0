/*
 * Searches a grid for a route with a heap of estimates and two per-cell indexes, one for open and
 * one for closed nodes. `search` takes the cell with the lowest estimate, moves its node to the
 * closed index and lets `expand` open or improve the neighbours. Parent pointers stay valid
 * because moving a `unique_ptr` leaves the node where it is.
 */
#include "support/DirectAstar.h"

#include <algorithm>
#include <cstdlib>

namespace test {
namespace {

// The four straight steps must come first: `expand` tells them from diagonals by index.
constexpr Cell kAround[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

DirectAstar::DirectAstar(LWMapData map) : map_(std::move(map)), open_(map_.cells.size()), closed_(map_.cells.size()) {}

DirectAstar::Outcome DirectAstar::search(Cell start, Cell end, uint32_t limit) {
    Outcome outcome;
    if (!isStandable(end) || start == end || !map_.contains(start.x, start.y)) return outcome;

    open({start}, 0);
    const Node* current = open_[indexOf(start)].get();
    expand(*current, end);
    do {
        heap_.pop();
        closed_[indexOf(current->cell)] = std::move(open_[indexOf(current->cell)]);
        expand(*current, end);
        ++outcome.steps;
        current = heap_.empty() ? nullptr : open_[indexOf(Cell::unpack(heap_.top().first))].get();
    } while (current && current->cell != end && (limit == 0 || outcome.steps <= limit));

    outcome.stoppedOnNode = current != nullptr;
    // Skips the last node and the one without a parent, which is the start. After a stop by limit,
    // the cells lead towards the next node in line.
    for (const Node* node = current ? current->parent : nullptr; node && node->parent; node = node->parent) {
        outcome.cells.push_back(node->cell.packed());
    }
    std::ranges::reverse(outcome.cells);
    clear();
    return outcome;
}

Cell DirectAstar::nearestStandable(Cell from) const {
    std::set<std::pair<int, int>> visited{{from.x, from.y}};
    std::queue<Cell> queue({from});
    for (; !isStandable(queue.front()); queue.pop()) {
        for (const Cell step : kAround) {
            const Cell next = queue.front() + step;
            if (visited.emplace(next.x, next.y).second) queue.push(next);
        }
    }
    return queue.front();
}

bool DirectAstar::isStandable(Cell cell) const {
    if (!map_.contains(cell.x, cell.y) || noStanding.contains(cell.packed())) return false;
    const int byte = map_.cells[indexOf(cell)];
    // Even values can be stood on: 10 becomes 2 and passes, 9 becomes 1 and does not.
    return ((byte > 7 ? byte - 8 : byte) & 1) == 0;
}

void DirectAstar::open(Node node, uint32_t estimate) {
    open_[indexOf(node.cell)] = std::make_unique<Node>(node);
    heap_.emplace(node.cell.packed(), estimate);
}

void DirectAstar::expand(const Node& node, Cell end) {
    for (int direction = 0; direction < 8; ++direction) {
        const Cell next = node.cell + kAround[direction];
        if (!isStandable(next) || closed_[indexOf(next)]) continue;
        int32_t cost = node.cost + 10 + (direction < 4 ? 2 : 3);
        // Each blocked neighbour, the map's outside included, adds 4: a diagonal step beside two
        // costs 10 + 3 + 8 = 21.
        for (const Cell step : kAround) cost += isStandable(next + step) ? 0 : 4;

        if (Node* known = open_[indexOf(next)].get(); !known) {
            open({next, cost, &node}, cost + (std::abs(end.x - next.x) + std::abs(end.y - next.y)) * 10);
        } else if (known->cost >= cost) {
            // The heap keeps the first estimate, so a cell has one entry there and is popped once.
            known->cost = cost;
            known->parent = &node;
        }
    }
}

void DirectAstar::clear() {
    heap_ = {};
    for (auto* index : {&open_, &closed_}) {
        for (std::unique_ptr<Node>& node : *index) {
            if (node) node.reset();
        }
    }
}

}  // namespace test
