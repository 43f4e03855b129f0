#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace bench {

/// The median wall time, in seconds, of one call of `work` over `repetitions` rounds of Google Benchmark.
double secondsPerCall(const std::function<void()>& work, int repetitions = 7);

/// The best time of each. They take turns, so that a busy moment of the machine does not fall on one alone; a figure
/// that waits for memory, which other programs share, needs more turns than the usual for runs to agree.
std::pair<double, double> bestSeconds(const std::function<void()>& first, const std::function<void()>& second,
                                      int turns = 9);

/// Prints one figure beside its target, and says so when it falls short.
void reportAtMost(std::string_view what, double measured, double target, std::string_view unit = "");
void reportAtLeast(std::string_view what, double measured, double target, std::string_view unit = "");

/// Prints a figure that has no target.
void report(std::string_view what, double measured, std::string_view unit = "");

}  // namespace bench
