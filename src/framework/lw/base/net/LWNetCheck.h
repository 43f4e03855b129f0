#pragma once

#include <atomic>
#include <cstdint>

/// How long the server takes to answer move requests. Safe to use from any thread.
class LWNetCheck {
public:
    /// In milliseconds: the mean of the answers that came in last.
    static uint32_t getDelayValue() { return delay_; }
    static void updateDelayValue(uint32_t milliseconds) { delay_ = milliseconds; }

    /// Whether it is being measured.
    static bool getDelayFlag() { return measuring_; }
    static void updateDelayFlag(bool measuring) { measuring_ = measuring; }

private:
    static inline std::atomic<uint32_t> delay_ = 0;
    static inline std::atomic<bool> measuring_ = false;
};
