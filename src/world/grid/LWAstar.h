#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "world/grid/WalkGrid.h"

/// Answers what a map's cells allow, which of them are connected, and how to get from one to another.
///
/// A copy is independent and costs the same for any map: the two share the grid until one of them changes it. Finders
/// that share a grid may search at the same time on different threads, but copying, changing and destroying them
/// need a common lock.
class LWAstar {
public:
    LWAstar() = default;
    LWAstar(const LWAstar& other) : map_(other.map_), grid_(other.grid_), zones_(other.zones_) {}
    LWAstar& operator=(const LWAstar&) = delete;

    /// Forgets the blocked cells and the zones. Null changes nothing and gives false.
    bool setMap(std::unique_ptr<LWMapData> map);
    const LWMapData* getMapData() const { return map_.get(); }

    // Cells. Outside the grid and without a map, the numbers are -1 and the answers false.

    int getPosData(int x, int y) const { return map_ ? map_->valueAt(x, y) : -1; }
    int getClarityPosData(int x, int y) const { return map_ ? map_->byteAt(x, y) : -1; }
    bool judBorder(int x, int y) const { return map_ && map_->contains(x, y); }
    bool isAllowStand(int x, int y) const { return grid_ && grid_->isStandable({x, y}); }
    bool isAllowAttack(int x, int y) const { return !(getPosData(x, y) & LWMapData::kNoAttacking); }
    bool isClarity(int x, int y) const { return getClarityPosData(x, y) >= LWMapData::kSeeThrough; }
    std::optional<Cell> nearestStandable(Cell from) const;

    /// Blocks a cell on top of the file, and takes that back.
    void addNoStandingPoint(int x, int y) { setStandable({x, y}, false); }
    void removeNoStandingPoint(int x, int y) { setStandable({x, y}, !(getPosData(x, y) & LWMapData::kNoStanding)); }

    /// Works out the zones as the cells are now; see `WalkGrid::zones`.
    void bfsMapData();
    /// -1 until they have been worked out.
    int getMapZone(int x, int y) const { return zones_ && judBorder(x, y) ? (*zones_)[map_->indexOf(x, y)] : -1; }

    // A search: `init`, then `GetSimplePath`, or `findPath` and `GetPath`.

    void init(uint16_t startX, uint16_t startY, uint16_t endX, uint16_t endY);
    void clear() { init(0, 0, 0, 0); }

    /// The cell that the A* search stopped on: the end, or the best so far when `steps` passed a limit that is not 0.
    /// Nothing when there is no way, or the end is the start or cannot be stood on.
    std::optional<Cell> findPath(uint32_t& steps, uint16_t limit);
    /// The cells of that search without its first and last, which replace `out`. When they are more than a positive
    /// `maxLen`, they only fill `out` up to that length. With no cells in between, `out` is left alone.
    void GetPath(std::vector<PackedCell>& out, int maxLen) const;

    /// Appends the straight way, with the end but not the start, until `out` has a positive `limit` of cells. When
    /// something blocks it, the result is 0 and `out` empty. A blocked end next to the start is replaced by a cell
    /// beside it; failing that, the result is 0 and `out` holds the start.
    int GetSimplePath(std::vector<PackedCell>& out, int limit, bool ignoreBlocks) const;

    /// The cells strictly between two on one row, column or diagonal; none when any of them is blocked.
    std::vector<Cell> judBarrier(int x1, int y1, int x2, int y2) const;
    void draw() const {}

private:
    void setStandable(Cell cell, bool standable);
    int stepToNeighbour(std::vector<PackedCell>& out) const;

    std::shared_ptr<const LWMapData> map_;
    std::shared_ptr<WalkGrid> grid_;
    std::shared_ptr<const std::vector<int32_t>> zones_;
    Cell start_;
    Cell end_;
    std::vector<PackedCell> route_;
};
