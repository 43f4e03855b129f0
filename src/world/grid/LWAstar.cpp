/*
 * Holds a map with its grid and zones, and runs one search at a time over them. `init` sets the
 * two ends and empties the route, `findPath` fills it through `searchRoute`, and `GetPath` hands
 * out its inner cells; `GetSimplePath` needs only the ends. Copies of a finder may share the grid,
 * so changes to cells go through `setStandable`.
 */
#include "world/grid/LWAstar.h"

#include <cstdlib>
#include <span>

#include "engine/core/Log.h"
#include "world/grid/RouteSearch.h"

bool LWAstar::setMap(std::unique_ptr<LWMapData> map) {
    if (!map) return false;
    grid_ = std::make_shared<WalkGrid>(*map);
    map_ = std::move(map);
    zones_ = nullptr;
    clear();
    return true;
}

std::optional<Cell> LWAstar::nearestStandable(Cell from) const {
    return grid_ ? grid_->nearestStandable(from) : std::nullopt;
}

void LWAstar::bfsMapData() {
    if (grid_) zones_ = std::make_shared<const std::vector<int32_t>>(grid_->zones());
}

void LWAstar::init(uint16_t startX, uint16_t startY, uint16_t endX, uint16_t endY) {
    start_ = {startX, startY};
    end_ = {endX, endY};
    route_.clear();
}

std::optional<Cell> LWAstar::findPath(uint32_t& steps, uint16_t limit) {
    steps = 0;
    // The end is tested first because that also fails without a map, so `grid_` and `map_` are set
    // from here on.
    if (!isAllowStand(end_.x, end_.y) || start_ == end_) return std::nullopt;
    if (!grid_->contains(start_)) {
        engine::log("LWAstar::findPath try to index outside %d,%d, map size:%d,%d", start_.x, start_.y, map_->cols,
                    map_->rows);
        return std::nullopt;
    }
    steps = searchRoute(*grid_, start_, end_, limit, route_);
    return route_.empty() ? std::nullopt : std::optional(Cell::unpack(route_.back()));
}

void LWAstar::GetPath(std::vector<PackedCell>& out, int maxLen) const {
    if (route_.size() < 3) return;
    const std::span between(route_.begin() + 1, route_.end() - 1);
    if (maxLen < 1 || std::ssize(between) <= maxLen) {
        out.assign(between.begin(), between.end());
    } else if (std::ssize(out) < maxLen) {
        // With 2 cells already in `out`, a `maxLen` of 5 and 9 cells in between, the first 3 are
        // appended.
        out.insert(out.end(), between.begin(), between.begin() + (maxLen - std::ssize(out)));
    }
}

int LWAstar::GetSimplePath(std::vector<PackedCell>& out, int limit, bool ignoreBlocks) const {
    if (!map_) return 0;
    if (start_ + start_.stepToward(end_) == end_) return start_ == end_ ? 1 : stepToNeighbour(out);
    for (Cell cell = start_; cell != end_;) {
        cell = cell + cell.stepToward(end_);
        if (!ignoreBlocks && !grid_->isStandable(cell)) {
            out.clear();
            return 0;
        }
        // A full `out` does not end the walk: a blocked cell beyond the limit still makes the
        // whole way fail.
        if (limit <= 0 || std::ssize(out) < limit) out.push_back(cell.packed());
    }
    return 1;
}

std::vector<Cell> LWAstar::judBarrier(int x1, int y1, int x2, int y2) const {
    const int64_t across = std::abs(int64_t{x2} - x1);
    const int64_t along = std::abs(int64_t{y2} - y1);
    if (across != 0 && along != 0 && across != along) return {};

    const Cell first{x1, y1};
    const Cell last{x2, y2};
    const Cell step = first.stepToward(last);
    std::vector<Cell> between;
    for (Cell cell = first + step; cell != last; cell = cell + step) {
        if (!isAllowStand(cell.x, cell.y)) return {};
        between.push_back(cell);
    }
    return between;
}

void LWAstar::setStandable(Cell cell, bool standable) {
    if (!judBorder(cell.x, cell.y) || grid_->isStandable(cell) == standable) return;
    // A snapshot may be searching this grid on another thread, so it keeps the old one and the
    // change goes into a clone.
    if (grid_.use_count() > 1) grid_ = std::make_shared<WalkGrid>(*grid_);
    grid_->setStandable(cell, standable);
}

int LWAstar::stepToNeighbour(std::vector<PackedCell>& out) const {
    // The end itself, then the cells an eighth of a turn to either side: for (5, 5) to (6, 5),
    // those are (6, 4) and (6, 6).
    for (const int eighths : {0, 1, -1}) {
        const Cell cell = start_ + turned(start_.stepToward(end_), eighths);
        if (!grid_->isStandable(cell)) continue;
        out = {cell.packed()};
        return 1;
    }
    out = {start_.packed()};
    return 0;
}
