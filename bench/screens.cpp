// The draw calls of the sample's world screen, with several textures a call and with one, in the same run.

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/ClientEntries.h"
#include "engine/core/Log.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "sample/server/GameServer.h"
#include "support/Figures.h"
#include "support/Stage.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

/// Frames on the engine's fixed step, each given a moment for the server's answers to arrive.
void frames(int count) {
    for (int i = 0; i < count; ++i) {
        client::frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void tap(float x, float y) {
    client::touch(TouchPhase::kBegan, 0, x, y);
    frames(1);
    client::touch(TouchPhase::kEnded, 0, x, y);
    frames(1);
}

/// The draw calls of a frame, and its picture.
std::pair<size_t, Image> drawnWith(int texturesPerCall) {
    Renderer::shared().setMostTexturesPerCall(texturesPerCall);
    frames(2);
    return {Renderer::shared().drawCalls(), test::Screen::screenshot()};
}

}  // namespace

/// `screens FILE` also saves the picture.
int main(int argc, char** argv) {
    setLogSink([](std::string_view) {});
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const sample::GameServer server(LW_SAMPLE_SCRAMBLE_KEY);
    setenv(sample::GameServer::kPortVariable, std::to_string(server.port()).c_str(), 1);
    test::useGlContext();
    const test::TempDir writable;
    if (!client::open(LW_BINARY_DIR "/sample.apk", writable.path())) return 1;
    client::useFixedStep();
    client::init(test::kScreenWidth, test::kScreenHeight);
    // Logs in as the end-to-end tour does, and waits on the meadow.
    frames(10);
    tap(480, 256);
    client::insertText("Bench\n");
    client::insertText("secret");
    frames(10);
    tap(480, 424);
    frames(200);

    const size_t single = drawnWith(1).first;
    const auto [several, picture] = drawnWith(Program::kMostTextureUnits);
    if (argc == 2) picture.savePng(argv[1]);
    bench::report("draw calls of the sample's world screen, one texture a call", single);
    bench::reportAtMost("draw calls of the sample's world screen, several textures a call", several, single);
    client::shutDown();
}
