#pragma once

#include <functional>
#include <string_view>

namespace bench {

/// The median wall time, in seconds, of one call of `work` over `repetitions` rounds of Google Benchmark.
double secondsPerCall(const std::function<void()>& work, int repetitions = 7);

/// Prints one figure beside its target, and says so when it falls short.
void reportAtMost(std::string_view what, double measured, double target, std::string_view unit = "");
void reportAtLeast(std::string_view what, double measured, double target, std::string_view unit = "");

/// Prints a figure that has no target.
void report(std::string_view what, double measured, std::string_view unit = "");

}  // namespace bench
