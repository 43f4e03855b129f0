/*
 * Swaps the engine's log sink for one that stores each line under a lock, and restores the former
 * at the end.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {

LogCapture::LogCapture() {
    previous_ = engine::setLogSink([this](std::string_view line) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // Must precede the replay, which would otherwise add to `lines_` while walking it.
    engine::setLogSink(std::move(previous_));
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : lines_) engine::logLine(line);
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

size_t LogCapture::count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    // Searches a copy, without holding the lock.
    return static_cast<size_t>(std::ranges::count_if(lines(), holdsText));
}

void LogCapture::clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace test
