/*
 * Times callables with Google Benchmark and prints figures on standard output, a line each.
 * `secondsPerCall` registers the work, runs it and collects its rounds through a reporter that
 * prints nothing; `bestSeconds` alternates two such measurements. The registry is global to the
 * process, so each measurement empties it before it returns.
 */
#include "support/Figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr double kSecondsPerRound = 0.1;

class RoundCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean, which are not
            // rounds and would skew the median. The accumulated time covers all iterations of a
            // round, hence the division.
            if (run.run_type == Run::RT_Iteration) seconds.push_back(run.real_accumulated_time / run.iterations);
        }
    }

    std::vector<double> seconds;
};

void print(std::string_view what, double measured, std::string_view unit) {
    std::printf("%-76s %12.3f %-6s", std::string(what).c_str(), measured, std::string(unit).c_str());
}

void printTarget(const char* relation, double target, bool met) {
    std::printf(" target %s %g%s\n", relation, target, met ? "" : "  FALLS SHORT");
}

}  // namespace

double secondsPerCall(const std::function<void()>& work, int repetitions) {
    const auto round = [&work](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    benchmark::RegisterBenchmark("work", round)->Repetitions(repetitions)->MinTime(kSecondsPerRound)->UseRealTime();
    RoundCollector rounds;
    benchmark::RunSpecifiedBenchmarks(&rounds, "work");
    // Otherwise the next call's filter would match this entry too, and run a lambda whose
    // reference to `work` has expired.
    benchmark::ClearRegisteredBenchmarks();
    std::ranges::sort(rounds.seconds);
    // Of 7 sorted rounds this is index 3; of an even number, the upper of the middle two. `at`
    // throws if no round was collected.
    return rounds.seconds.at(rounds.seconds.size() / 2);
}

std::pair<double, double> bestSeconds(const std::function<void()>& first, const std::function<void()>& second,
                                      int turns) {
    // Infinity loses to any measured time, and is what comes back when `turns` is zero.
    std::pair best{HUGE_VAL, HUGE_VAL};
    for (int turn = 0; turn < turns; ++turn) {
        best.first = std::min(best.first, secondsPerCall(first, 1));
        best.second = std::min(best.second, secondsPerCall(second, 1));
    }
    return best;
}

void reportAtMost(std::string_view what, double measured, double target, std::string_view unit) {
    print(what, measured, unit);
    printTarget("<=", target, measured <= target);
}

void reportAtLeast(std::string_view what, double measured, double target, std::string_view unit) {
    print(what, measured, unit);
    printTarget(">=", target, measured >= target);
}

void report(std::string_view what, double measured, std::string_view unit) {
    print(what, measured, unit);
    std::putchar('\n');
}

}  // namespace bench
