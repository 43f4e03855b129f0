/*
 * Provides a steady and a wall clock that can be frozen and moved by hand. Both share one state
 * behind one mutex, so they freeze, run on and advance together, and a reader never sees a
 * half-made change.
 */
#include "engine/core/Clock.h"

#include <mutex>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

/// One of the system's clocks plus an offset; while frozen, the offset alone.
template <class SystemClock>
class Timeline {
public:
    Clock::Duration read(bool frozen) const { return frozen ? offset_ : system() + offset_; }
    // Folding the system time into the offset keeps the reading unbroken. With offset 5 at system
    // time 100, freezing stores 105; advancing by 10 gives 115; unfreezing at system time 160
    // stores -45, which still reads 115.
    void freeze() { offset_ += system(); }
    void unfreeze() { offset_ -= system(); }
    void advance(Clock::Duration step) { offset_ += step; }

private:
    static Clock::Duration system() {
        return std::chrono::duration_cast<Clock::Duration>(SystemClock::now().time_since_epoch());
    }

    Clock::Duration offset_{0};
};

struct ClockState {
    std::mutex mutex;
    bool frozen = false;
    Timeline<std::chrono::steady_clock> steady;
    Timeline<std::chrono::system_clock> wall;
};

// Runs the operation under the lock. The mutex is not recursive, so an operation must not call
// back into Clock.
template <class Operation>
auto withClock(Operation operation) {
    ClockState& state = immortal<ClockState>();
    const std::lock_guard lock(state.mutex);
    return operation(state);
}

}  // namespace

Clock::Duration Clock::now() {
    return withClock([](ClockState& state) { return state.steady.read(state.frozen); });
}

Clock::Duration Clock::wallTime() {
    return withClock([](ClockState& state) { return state.wall.read(state.frozen); });
}

void Clock::freeze() {
    withClock([](ClockState& state) {
        // A second freeze would add the system time to the offsets twice.
        if (state.frozen) return;
        state.frozen = true;
        state.steady.freeze();
        state.wall.freeze();
    });
}

void Clock::unfreeze() {
    withClock([](ClockState& state) {
        if (!state.frozen) return;
        state.frozen = false;
        state.steady.unfreeze();
        state.wall.unfreeze();
    });
}

bool Clock::isFrozen() {
    return withClock([](ClockState& state) { return state.frozen; });
}

void Clock::advance(Duration step) {
    withClock([step](ClockState& state) {
        state.steady.advance(step);
        state.wall.advance(step);
    });
}

void Clock::advanceSeconds(double seconds) {
    advance(std::chrono::round<Duration>(std::chrono::duration<double>(seconds)));
}

}  // namespace engine
