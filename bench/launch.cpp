// From the init entry to the sample's first frame, with the GL context already there.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "app/ClientEntries.h"
#include "support/Figures.h"
#include "support/LogCapture.h"
#include "support/Stage.h"
#include "support/TempDir.h"

namespace {

constexpr double kTargetMilliseconds = 300;
constexpr int kRounds = 7;

// Opening the package lies before the clock starts and shutting down after it stops. Each call
// leaves the client shut down, so that the next can launch it afresh in the same process.
double millisecondsToFirstFrame(const test::TempDir& writable) {
    const test::LogCapture quiet;
    if (!client::open(LW_BINARY_DIR "/sample.apk", writable.path())) std::abort();
    const auto start = std::chrono::steady_clock::now();
    client::init(test::kScreenWidth, test::kScreenHeight);
    client::frame();
    test::Screen::pixel(0, 0);  // waits until the frame is drawn
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    client::shutDown();
    return elapsed.count();
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::useGlContext();
    const test::TempDir writable;
    // Only this launch meets an empty writable folder; the later ones find whatever it left there,
    // which is why it is measured apart.
    bench::reportAtMost("first launch after installing, to the first frame", millisecondsToFirstFrame(writable),
                        kTargetMilliseconds, "ms");

    std::vector<double> later(kRounds);
    std::ranges::generate(later, [&] { return millisecondsToFirstFrame(writable); });
    std::ranges::sort(later);
    // Of the 7 sorted times, index 3 is the middle one, so a single slow launch does not decide.
    bench::reportAtMost("a later launch in the same process, median", later[kRounds / 2], kTargetMilliseconds, "ms");
}
