/*
 * Packs a game into an application package and runs the whole client on it, launch after launch in
 * one process. `launch` writes the package and passes it to `launchPackage`, which opens it,
 * prepares the Lua state and only then initializes the client. Tests then run frames until a Lua
 * expression holds, and read what scripts have noted.
 */
#include "support/Client.h"

#include <filesystem>
#include <stdexcept>

#include "app/ClientEntries.h"
#include "app/LaunchDelegate.h"
#include "engine/io/FileUtils.h"
#include "support/Packages.h"

namespace test {

std::string writeApplicationPackage(const TempDir& folder, const Game& game) {
    Files base = game.base;
    base.try_emplace("base/Init.lua", "return");
    base.try_emplace("base/ThreadInit.lua", "return");
    Files assets = game.assets;
    // Built in any case, but an entry that the test has given wins.
    assets.try_emplace("lw_base.zpk", readFile(writePackage(folder.path("base.zpk"), base, game.baseVersion)));
    return writeZip(folder.path("app.apk"), assets, engine::FileUtils::kResourceRoot);
}

Client::Client() : LuaFixture(WithoutState()) {
    useGlContext();
    std::filesystem::create_directory(writable_.path("Resources"));
    std::filesystem::create_symlink(LW_SAMPLE_FONT, writable_.path("Resources/WRYH.ttf"));
}

Client::~Client() {
    shutDown();
}

void Client::launch(const Game& game) {
    // The package is written to the same path each time, so the running client ends first.
    shutDown();
    launchPackage(writeApplicationPackage(packages_, game));
}

void Client::launchPackage(const std::string& applicationPackage) {
    shutDown();
    if (!client::open(applicationPackage, writable_.path())) throw std::runtime_error("cannot open the package");
    // Set before the steps that can fail, so that `shutDown` still cleans up after them.
    isLaunched_ = true;
    // Comes before `client::init`, so that errors during it are already reported.
    watchForErrors();
    run(R"(
        noted, EventSystem, GameApp = {}, { close = function() end }, { onDisconnect = function() end }
        function note(...) for i = 1, select("#", ...) do noted[#noted + 1] = tostring((select(i, ...))) end end
    )");
    client::useFixedStep();
    client::init(kScreenWidth, kScreenHeight);
    run("client = client or Application:shared():getGameClient()");
}

void Client::shutDown() {
    // Clears the flag as it reads it, which makes a repeated call harmless.
    if (std::exchange(isLaunched_, false)) client::shutDown();
}

LWGameClient& Client::gameClient() {
    return *static_cast<LaunchDelegate*>(engine::Application::shared())->getGameClient();
}

std::string Client::notes() {
    std::string words = text("table.concat(noted, ' ')");
    run("noted = {}");
    return words;
}

bool Client::framesUntil(std::string_view expression) {
    return waitFor([&] {
        // Without time passing: how long other threads take must not set off timers, such as the heartbeat.
        engine::Director::shared().mainLoop();
        return truth(expression);
    });
}

std::string Client::awaitNotes(int count) {
    EXPECT_TRUE(framesUntil("#noted >= " + std::to_string(count)));
    return notes();
}

}  // namespace test
