// Whether the heap grows while the sample enters the world, opens its dialogs and restarts, again and again.

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/LWGameClient.h"
#include "support/Client.h"
#include "support/Figures.h"

namespace {

constexpr int kSettling = 10;
constexpr int kRestarts = 200;

double bytesInUse(test::Client& client) {
    client.run("collectgarbage() collectgarbage()");
    client.frames(2);
    client.pixel(0, 0);  // waits until the driver has let go of the frames
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) + client.number("collectgarbage('count')") * 1024;
}

void restart(test::Client& client) {
    client.run("require('script.World').enter('Ming') require('script.Bag').open()");
    client.frames();
    client.run("require('script.Gallery').open()");
    client.gameClient().restart();
    client.logged.clear();
}

/// The median of the memory in use after each of the last few of that many restarts. A single count lands now and then
/// a few MiB high, and is down again after the next restarts: that is no growth.
double bytesAfterRestarts(test::Client& client, int restarts) {
    constexpr int kSamples = 7;
    std::vector<double> samples;
    for (int i = 1; i <= restarts; ++i) {
        restart(client);
        if (i > restarts - kSamples) samples.push_back(bytesInUse(client));
    }
    std::ranges::nth_element(samples, samples.begin() + kSamples / 2);
    return samples[kSamples / 2];
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::Client client;
    client.launchPackage(LW_BINARY_DIR "/sample.apk");
    client.frames();
    const double settled = bytesAfterRestarts(client, kSettling);
    bench::report("heap and Lua memory after 10 restarts, median of the last 7", settled / (1 << 20), "MiB");
    bench::reportAtMost("the same after 200, against that", bytesAfterRestarts(client, kRestarts - kSettling) / settled,
                        1.01, "x");
}
