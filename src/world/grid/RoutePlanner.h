#pragma once

#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "world/grid/LWAstar.h"

/// The world's path finder, and two caches in front of it: the answer to the last request, and the last path that was
/// found, which answers for every cell along it. Cells count by their low 16 bits.
///
/// `findIsolatedPath` and `isPathFound` may be called from any thread; everything else belongs to the GL thread.
class RoutePlanner {
public:
    using Cells = std::vector<PackedCell>;

    static constexpr int kFound = 1;
    static constexpr int kNoPath = 0;
    /// The search expanded more cells than the limit, which counts as at least 100.
    static constexpr int kTooLong = -1;

    const LWAstar& finder() const { return finder_; }

    // These three forget both caches. Null changes nothing else, and gives false.
    bool setMap(std::unique_ptr<LWMapData> map);
    void addNoStandingPoint(int x, int y);
    void removeNoStandingPoint(int x, int y);

    void updateMapZone();

    /// A straight path ends on `end`; one that leads round obstacles ends on the cell before it. `out` should be empty.
    int findPath(Cell start, Cell end, Cells& out, int16_t limit);
    /// The same on the map as it is at the call, leaving the caches as they are.
    int findIsolatedPath(Cell start, Cell end, Cells& out, int16_t limit) const;

    /// Enters the result of an isolated request into the caches.
    void savePath(int result, const Cells& cells, Cell start, Cell end);
    /// Whether the found path answers that request.
    bool isPathFound(Cell start, Cell end) const;
    /// Forgets the last request only.
    void clearPathFound();

private:
    struct Answer {
        PackedCell start = 0;
        PackedCell end = 0;
        Cells cells = {};
        int result = kNoPath;
    };

    bool isLastRequest(Cell start, Cell end) const;
    bool areInDifferentZones(Cell start, Cell end) const;
    /// The found path as far as `end`; empty when it starts elsewhere or does not lead there.
    std::span<const PackedCell> foundPathTo(Cell start, Cell end) const;
    void forgetAnswers() { lastRequest_ = foundPath_ = std::nullopt; }

    /// Held by the GL thread while it changes the rest, and by other threads while they read it.
    mutable std::mutex mutex_;
    LWAstar finder_;
    std::optional<Answer> lastRequest_;
    std::optional<Answer> foundPath_;
};
