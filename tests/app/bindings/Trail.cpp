/*
 * Remembers the latest calls of a walk and prints them when the process is about to die, while a
 * second thread aborts a step that takes too long or too much memory. beginStep and note fill the
 * record; a signal handler or a sanitizer's hook prints it. The record is global because those
 * take no object, so one Trail at a time can be in use. The watching thread ends a step by
 * SIGABRT, which leads through the same handler.
 */
#include "app/bindings/Trail.h"

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

using namespace std::chrono_literals;

constexpr auto kLongestStep = 30s;
// getrusage counts in kilobytes on Linux, so this is 1 GiB.
constexpr long kMostKilobytesOfAStep = 1 << 20;
constexpr size_t kCallsShown = 12;
#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer handles the other signals itself and reaches the trail through its hook below.
constexpr int kCrashSignals[] = {SIGABRT};
#else
constexpr int kCrashSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE};
#endif

std::deque<std::string> lastCalls;
std::atomic<int> runningStep = 0;
struct sigaction actionsBeforeTrail[NSIG];

void printTrail() {
    // The exchange lets one caller print: when a sanitizer's report is followed by SIGABRT, the
    // second finds 0. Outside a step it is 0 too.
    const int step = runningStep.exchange(0);
    if (step == 0) return;
    std::fprintf(stderr, "The walk ended in step %d (WALK_STEP=%d repeats it and lists every call), after:\n", step,
                 step);
    for (const std::string& call : lastCalls) std::fprintf(stderr, "  > %s\n", call.c_str());
}

void onCrashSignal(int number) {
    printTrail();
    // With the former action back in place, raising the signal again ends the process as it would
    // have without the trail.
    sigaction(number, &actionsBeforeTrail[number], nullptr);
    std::raise(number);
}

long peakKilobytes() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// The sanitizers call these before they report.
extern "C" [[gnu::visibility("default")]] void __asan_on_error() {
    printTrail();
}
extern "C" [[gnu::visibility("default")]] void __ubsan_on_report() {
    printTrail();
}

namespace test {

// pthread_self runs on the constructing thread, so a Trail must be made by the thread that walks.
Trail::Trail() : watchdog_([this, walker = pthread_self()](const std::stop_token& stop) { watch(stop, walker); }) {
    struct sigaction action = {};
    action.sa_handler = onCrashSignal;
    for (const int number : kCrashSignals) sigaction(number, &action, &actionsBeforeTrail[number]);
}

Trail::~Trail() {
    // From here on a signal prints nothing.
    runningStep = 0;
    for (const int number : kCrashSignals) sigaction(number, &actionsBeforeTrail[number], nullptr);
}

void Trail::beginStep(int number) {
    lastCalls.clear();
    runningStep = step_ = number;
}

void Trail::note(std::string call) {
    static const bool listsEveryCall = std::getenv("WALK_STEP") != nullptr;
    if (listsEveryCall) std::fprintf(stderr, "%s\n", call.c_str());
    if (lastCalls.size() == kCallsShown) lastCalls.pop_front();
    lastCalls.push_back(std::move(call));
}

void Trail::watch(const std::stop_token& stop, pthread_t walker) {
    while (!stop.stop_requested()) {
        // Before the first beginStep this is 0, and the limits hold for that time as well.
        const int step = step_;
        const auto deadline = std::chrono::steady_clock::now() + kLongestStep;
        // The peak does not fall, so a step is charged for what it adds: from 300,000 kilobytes it
        // may approach 1,348,576.
        const long mostKilobytes = peakKilobytes() + kMostKilobytesOfAStep;
        for (; step == step_ && !stop.stop_requested(); std::this_thread::sleep_for(20ms)) {
            const bool hangs = std::chrono::steady_clock::now() > deadline;
            if (!hangs && peakKilobytes() < mostKilobytes) continue;
            std::fputs(hangs ? "The step hangs.\n" : "The step devours memory.\n", stderr);
            // On the walking thread, so that a debugger or ASAN_OPTIONS=handle_abort=1 shows where it is.
            pthread_kill(walker, SIGABRT);
            return;
        }
    }
}

}  // namespace test
