#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Scheduler.h"

#ifdef __SANITIZE_THREAD__
// SDL's surfaces share their pixel formats across threads, under a spin lock that the sanitizer cannot see. Mesa's
// software rasteriser frees a fence as soon as its threads have signalled it, in a hand-over the sanitizer misreads.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:libSDL2-2.0.so\nrace:swrast_dri.so\n";
}
#endif

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    testing::InitGoogleMock(&argc, argv);
    engine::Scheduler::shared().adoptThread();
    return RUN_ALL_TESTS();
}
