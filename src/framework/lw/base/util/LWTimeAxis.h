#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Scheduler.h"
#include "framework/lw/base/util/Singleton.h"

/// The frame clock, in whole milliseconds.
class LWTimeAxis : public Singleton<LWTimeAxis> {
public:
    void advance(int32_t milliseconds);
    /// The length of the last frame.
    int32_t getDelayTime() const { return delay_; }
    /// The sum of all frame lengths. It wraps.
    int32_t getTotalTime() const { return static_cast<int32_t>(total_); }
    /// The low 32 bits of the wall clock.
    int32_t getClientTime() const;

    /// Calls the selector `calls` times, or until it is killed when `calls` is 0 or less. It dies with its target.
    template <class Target>
    void setTimer(Target* target, void (Target::*selector)(float), int32_t intervalMilliseconds, int calls) {
        const auto call = [target, selector](float seconds) { (target->*selector)(seconds); };
        startTimer(target, timerName(selector), call, intervalMilliseconds, calls);
    }

    template <class Target>
    void killTimer(Target* target, void (Target::*selector)(float)) {
        engine::Scheduler::shared().unscheduleTimer(target, timerName(selector));
    }

private:
    template <class Selector>
    static std::string timerName(const Selector& selector) {
        return {reinterpret_cast<const char*>(&selector), sizeof selector};
    }

    static void startTimer(const engine::Trackable* target, const std::string& name,
                           engine::Scheduler::Callback callback, int32_t intervalMilliseconds, int calls);

    int32_t delay_ = 0;
    uint32_t total_ = 0;
};
