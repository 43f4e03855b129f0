#pragma once

#include <chrono>

namespace engine {

/// The source of all game time, readable from any thread. It follows the system's clocks until it is frozen; then it
/// moves only by `advance`, which is how tests and fixed-step runs pass time without waiting.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    /// Time since an arbitrary start. Never goes back.
    static Duration now();
    /// Time since 1970-01-01 00:00 UTC.
    static Duration wallTime();

    static void freeze();
    /// Runs on from where it stands.
    static void unfreeze();
    static bool isFrozen();

    static void advance(Duration step);
    static void advanceSeconds(double seconds);
};

inline float toSeconds(Clock::Duration duration) {
    return static_cast<float>(std::chrono::duration<double>(duration).count());
}

}  // namespace engine
