/*
 * Keeps the last frame length and a running total, and passes timers to the shared scheduler after
 * converting milliseconds to seconds and the call count to its options.
 */
#include "framework/lw/base/util/LWTimeAxis.h"

#include "engine/core/Clock.h"
#include "framework/lw/base/util/CDateTime.h"

void LWTimeAxis::advance(int32_t milliseconds) {
    delay_ = milliseconds;
    // Summed as unsigned because signed overflow is undefined; a negative length still lowers the
    // total through wraparound.
    total_ += static_cast<uint32_t>(milliseconds);
}

int32_t LWTimeAxis::getClientTime() const {
    return static_cast<int32_t>(CDateTime::current(true));
}

void LWTimeAxis::startTimer(const engine::Trackable* target, const std::string& name,
                            engine::Scheduler::Callback callback, int32_t intervalMilliseconds, int calls) {
    if (!target) return;
    const engine::TimerOptions options{
        .interval = engine::toSeconds(std::chrono::milliseconds(intervalMilliseconds)),
        .calls = calls > 0 ? static_cast<unsigned>(calls) : engine::TimerOptions::kForever};
    engine::Scheduler::shared().scheduleTimer(target, name, std::move(callback), options);
}
