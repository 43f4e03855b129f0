#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/input/Touch.h"

namespace engine {

/// Offers each new touch to the delegates by priority, lowest first and the newest first among equals, until one that
/// swallows has claimed it. A delegate may add or remove any delegate meanwhile: one that is removed hears no more of
/// the touches under way, one that is added starts with the next touch. A delegate that is an `Object` is kept alive
/// while it is called. Adding, removing and changing a priority take constant time. GL thread only.
class TouchDispatcher {
public:
    /// The only one: a delegate knows whether it is in it.
    static TouchDispatcher& shared();

    /// For a delegate that is there already this only changes its terms; it keeps the touches it has claimed.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TargetedTouchDelegate* delegate);

    /// Nothing for a delegate that is not there.
    std::optional<int> priorityOf(TargetedTouchDelegate* delegate) const;

    /// Reports one finger, at a location in points. A phase of a touch that never began is ignored.
    void dispatch(TouchPhase phase, int id, Point location);
    /// Cancels a touch for those that claimed it; one that is just ending, for those that have not yet heard so.
    void cancelTouch(Touch* touch);
    void cancelAllTouches();

    /// Forgets every delegate and touch.
    void reset();

private:
    struct Registration {
        TargetedTouchDelegate* delegate = nullptr;
        /// Tells this registration from a later one at the same address.
        uint64_t serial = 0;
        int priority = 0;
        bool swallows = false;
    };

    struct Finger {
        RefPtr<Touch> touch;
        std::vector<Registration> claims;
    };

    void begin(int id, Point location);
    void carryOn(TouchPhase phase, int id, Point location);
    std::vector<Registration> askingOrder() const;
    bool isCurrent(const Registration& registration) const;

    TouchDispatcher() = default;
    template <class T>
    friend T& immortal();

    /// To each delegate, the serial of its registration; its terms are its own.
    std::unordered_map<TargetedTouchDelegate*, uint64_t> delegates_;
    std::map<int, Finger> fingers_;
    WeakPtr<Touch> cancelledWhileEnding_;
    uint64_t nextSerial_ = 0;
};

}  // namespace engine
