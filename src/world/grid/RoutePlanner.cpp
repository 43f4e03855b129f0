/*
 * Answers path requests from two caches, then from the zones, and searches only when these do not
 * settle it. The GL thread takes the lock to change the caches, cells and zones, but reads them
 * without it. Other threads hold it while they read, and search on a snapshot of the finder.
 */
#include "world/grid/RoutePlanner.h"

#include <algorithm>

namespace {

constexpr int kStepsAlwaysAllowed = 100;

int searchWith(LWAstar& finder, Cell start, Cell end, RoutePlanner::Cells& out, int16_t limit) {
    finder.init(start.x, start.y, end.x, end.y);
    if (finder.GetSimplePath(out, limit, false)) return RoutePlanner::kFound;
    uint32_t steps = 0;
    if (!finder.findPath(steps, limit)) return RoutePlanner::kNoPath;
    // A limited search stops one step past its limit at the latest. For a limit of 200 that is 201
    // steps, which is too long. For 30 it is 31, within the 100 always allowed, so the way to the
    // best cell so far counts as found.
    if (steps > static_cast<uint32_t>(std::max<int>(kStepsAlwaysAllowed, limit))) return RoutePlanner::kTooLong;
    finder.GetPath(out, limit);
    return RoutePlanner::kFound;
}

}  // namespace

bool RoutePlanner::setMap(std::unique_ptr<LWMapData> map) {
    const std::lock_guard lock(mutex_);
    forgetAnswers();
    return finder_.setMap(std::move(map));
}

void RoutePlanner::addNoStandingPoint(int x, int y) {
    const std::lock_guard lock(mutex_);
    forgetAnswers();
    finder_.addNoStandingPoint(x, y);
}

void RoutePlanner::removeNoStandingPoint(int x, int y) {
    const std::lock_guard lock(mutex_);
    forgetAnswers();
    finder_.removeNoStandingPoint(x, y);
}

void RoutePlanner::updateMapZone() {
    const std::lock_guard lock(mutex_);
    finder_.bfsMapData();
}

int RoutePlanner::findPath(Cell start, Cell end, Cells& out, int16_t limit) {
    // No lock here: only this thread changes what is read, and `savePath` below takes the mutex,
    // which one thread cannot lock twice.
    if (isLastRequest(start, end)) {
        out = lastRequest_->cells;
        return lastRequest_->result;
    }
    int result = kNoPath;
    if (!areInDifferentZones(start, end)) {
        const std::span known = foundPathTo(start, end);
        if (!known.empty()) out.assign(known.begin(), known.end());
        result = known.empty() ? searchWith(finder_, start, end, out, limit) : kFound;
    }
    // A failed search can leave the start in `out`, so its cells are not cached.
    savePath(result, result == kFound ? out : Cells(), start, end);
    return result;
}

int RoutePlanner::findIsolatedPath(Cell start, Cell end, Cells& out, int16_t limit) const {
    std::unique_lock lock(mutex_);
    if (isLastRequest(start, end)) {
        out = lastRequest_->cells;
        return lastRequest_->result;
    }
    if (areInDifferentZones(start, end)) return kNoPath;
    if (const std::span known = foundPathTo(start, end); !known.empty()) {
        out.insert(out.end(), known.begin(), known.end());
        return kFound;
    }

    // The copy leaves out the search state, which the GL thread writes without the lock. Declared
    // after `lock`, it is destroyed before the lock is released.
    LWAstar snapshot(finder_);
    lock.unlock();
    const int result = searchWith(snapshot, start, end, out, limit);
    // The snapshot goes under the lock too: the GL thread changes the grid in place once nobody shares it.
    lock.lock();
    return result;
}

void RoutePlanner::savePath(int result, const Cells& cells, Cell start, Cell end) {
    const std::lock_guard lock(mutex_);
    lastRequest_ = Answer{start.packed(), end.packed(), cells, result};
    if (result == kFound) foundPath_ = lastRequest_;
}

bool RoutePlanner::isPathFound(Cell start, Cell end) const {
    const std::lock_guard lock(mutex_);
    return !foundPathTo(start, end).empty();
}

void RoutePlanner::clearPathFound() {
    const std::lock_guard lock(mutex_);
    lastRequest_.reset();
}

bool RoutePlanner::isLastRequest(Cell start, Cell end) const {
    return lastRequest_ && lastRequest_->start == start.packed() && lastRequest_->end == end.packed();
}

bool RoutePlanner::areInDifferentZones(Cell start, Cell end) const {
    const auto zoneOf = [this](Cell cell) {
        return finder_.getMapZone(static_cast<uint16_t>(cell.x), static_cast<uint16_t>(cell.y));
    };
    // An unknown zone is -1 and rules nothing out. A blocked end has 0, so from zone 3 it is
    // refused without a search.
    return zoneOf(start) >= 0 && zoneOf(end) >= 0 && zoneOf(start) != zoneOf(end);
}

std::span<const PackedCell> RoutePlanner::foundPathTo(Cell start, Cell end) const {
    if (!foundPath_ || foundPath_->start != start.packed()) return {};
    const Cells& cells = foundPath_->cells;
    if (foundPath_->end == end.packed()) return cells;
    // `base()` points just past the match: in A B C D, a request for C gets A B C. Without a match
    // it is the beginning, and the span is empty.
    return {cells.begin(), std::find(cells.rbegin(), cells.rend(), end.packed()).base()};
}
