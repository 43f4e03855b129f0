// Whether the heap grows while the sample enters the world, opens its dialogs and restarts, again and again.

#include <malloc.h>

#include <cstdlib>

#include "app/LWGameClient.h"
#include "support/Client.h"
#include "support/Figures.h"

namespace {

constexpr int kSettling = 10;
constexpr int kRestarts = 200;

double bytesAfterRestarts(test::Client& client, int restarts) {
    for (int i = 0; i < restarts; ++i) {
        client.run("require('script.World').enter('Ming') require('script.Bag').open()");
        client.frames();
        client.run("require('script.Gallery').open()");
        client.gameClient().restart();
        client.logged.clear();
    }
    client.run("collectgarbage() collectgarbage()");
    client.frames(2);
    client.pixel(0, 0);  // waits until the driver has let go of the frames
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) + client.number("collectgarbage('count')") * 1024;
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::Client client;
    client.launchPackage(LW_BINARY_DIR "/sample.apk");
    client.frames();
    const double settled = bytesAfterRestarts(client, kSettling);
    bench::report("heap and Lua memory after 10 restarts", settled / (1 << 20), "MiB");
    bench::reportAtMost("the same after 200, against that", bytesAfterRestarts(client, kRestarts - kSettling) / settled,
                        1.01, "x");
}
