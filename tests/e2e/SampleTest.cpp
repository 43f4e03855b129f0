/*
 * Plays the sample from login to exit against its own game and web servers, then starts it again
 * to see the update in use. wholeGame builds a Tour, whose calls append input to a replay and
 * goals to a script. The test stores that script in the writable folder, and the launcher's log
 * must name the stops reached, in order. Meanwhile a second thread replaces the game server on
 * request.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "e2e/DesktopShell.h"
#include "engine/core/Log.h"
#include "sample/server/GameServer.h"
#include "support/HttpServer.h"
#include "support/Packages.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using engine::format;
using testing::IsEmpty;

/// A player's input, and the stops at which tour.lua checks what has come of it. Places are those of the sample's
/// layouts: points from the top left of 960 x 640.
class Tour {
public:
    /// Half the size, which an emulator draws four times as fast.
    static constexpr char kSurface[] = "480x320";

    Tour& input(const std::string& line) {
        // Each input gets a frame of its own, so a tap begun in frame 2 lifts in frame 3 and the
        // next input comes in 4.
        replay_ += format("%d %s\n", frame_, line.c_str());
        return wait(1);
    }
    // Halved because places are given for 960 x 640 and the surface is 480 x 320.
    Tour& finger(const char* phase, int x, int y) { return input(format("%s 0 %d %d", phase, x / 2, y / 2)); }
    Tour& tap(int x, int y) { return finger("down", x, y).finger("up", x, y); }
    Tour& drag(int fromX, int toX, int y, int framesHeld) {
        finger("down", fromX, y).wait(framesHeld);
        // From 518 to 366 the finger passes 480, 442 and 404 before it arrives.
        for (int quarter = 1; quarter <= 4; ++quarter) finger("move", fromX + (toX - fromX) * quarter / 4, y);
        return finger("up", toX, y);
    }
    Tour& wait(int frames) {
        frame_ += frames;
        return *this;
    }
    Tour& visitBackground() {
        // Of the two frames that this takes one is not drawn, and the stops are numbered without
        // it.
        ++framesNotDrawn_;
        return input("background").input("foreground");
    }

    /// The goal is a Lua expression.
    void reach(const std::string& name, const std::string& goal) {
        wait(kPatientFrames);
        names_.push_back(name);
        // The stop falls on the last frame waited for. The login input fills frames 2 to 7, the
        // wait moves frame_ from 8 to 20, and the stop is at 19. The name stands in single quotes
        // in Lua, so it must not contain one.
        stops_ +=
            format("{'%s', %d, function() return %s end},\n", name.c_str(), frame_ - 1 - framesNotDrawn_, goal.c_str());
    }

    const std::string& replay() const { return replay_; }
    const std::vector<std::string>& names() const { return names_; }
    std::string watcher() const { return readFile(LW_SOURCE_DIR "/tests/e2e/tour.lua") + "follow {" + stops_ + "}"; }

private:
    static constexpr int kPatientFrames = 12;

    int frame_ = 2;
    int framesNotDrawn_ = 0;
    std::string replay_;
    std::string stops_;
    std::vector<std::string> names_;
};

Tour wholeGame() {
    Tour tour;
    // The backspace takes the x away again, and enter moves on, so the next text lands in the
    // password.
    tour.tap(480, 256).input("text 小明x").input("backspace").input("enter").input("text secret");
    tour.reach("login",
               "widget_manager_root():get('name'):getText() == '小明' and "
               "widget_manager_root():get('password'):getText() == 'secret'");
    tour.tap(480, 424).wait(2).reach("world", "said 'Welcome, traveller'");
    tour.tap(435, 348).wait(22).reach("walk", "heroCell().x == 14 and heroCell().y == 10");
    tour.tap(660, 485).wait(56).reach("refusal", "heroCell().x >= 18 and (heroCell().x < 20 or heroCell().y > 7)");

    tour.tap(620, 606).drag(518, 366, 288, 11).reach("bag", "said 'potion 5, gem 1, -'");
    tour.tap(756, 606).tap(232, 197).tap(480, 134).drag(720, 400, 260, 0).wait(8);
    tour.reach("widgets", "said 'at 50%' and said 'Page 2'");
    tour.tap(779, 134).visitBackground().input("lose-context");

    tour.reach("server lost", "replaceServer()");
    tour.wait(26).reach("reconnect", "said 'Welcome, traveller' and heroCell().x == 10");
    tour.tap(888, 606).tap(414, 580).reach("update", "said 'The update is ready'");
    tour.tap(546, 580).reach("restart", "said 'Version 1, start 2'");
    // This tap ends the game, so no stop can follow it.
    return tour.tap(678, 580);
}

std::string samplePackageOfVersion(int version) {
    const fs::path folder = LW_BINARY_DIR "/sample/base_package";
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // The keys are relative to the folder, since they become the names inside the package.
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = readFile(entry.path());
    }
    const TempDir work;
    // The bytes are read before the temporary folder goes with the package in it.
    return readFile(writePackage(work.path("update.zpk"), files, version));
}

TEST(Sample, IsPlayedFromLoginToExitAndThenRunsOnItsUpdate) {
    DesktopShell shell;
    HttpServer web;
    web.serveFile("/update.zpk", samplePackageOfVersion(2));
    // An optional, so that emplace can destroy the old server, which gives up the port, before the
    // new one takes the same port.
    std::optional<sample::GameServer> server(std::in_place, LW_SAMPLE_SCRAMBLE_KEY);
    const uint16_t port = server->port();
    // Declared last of those it uses, so it is stopped and joined before the server and the shell
    // are destroyed.
    const std::jthread saboteur([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            if (!shell.data().has("replace-server")) continue;
            server.emplace(LW_SAMPLE_SCRAMBLE_KEY, port);
            // Removed after the new server stands; left in place, the file would cause another
            // replacement every 5 milliseconds.
            fs::remove(shell.data().path("replace-server"));
        }
    });

    const Tour tour = wholeGame();
    // Both files must be in the writable folder before the start: the setting and the script it
    // names.
    shell.data().write("UserDefaults.xml", R"(<userDefaults><entry key="Test.lua" value="true"/></userDefaults>)");
    shell.data().write("Test.lua", tour.watcher());
    const ShellResult played = shell.run({.replay = tour.replay(),
                                          .frames = 1'000'000'000,  // the game must end by itself
                                          .options = {"--size", Tour::kSurface},
                                          .environment = {format("%s=%d", sample::GameServer::kPortVariable, port),
                                                          "LW_SAMPLE_UPDATE_URL=" + web.url("/update.zpk")}});
    EXPECT_EQ(played.exitCode, 0);
    // Comparing the whole list catches a stop that was missed, repeated or out of order.
    EXPECT_EQ(played.linesAfter("reached: "), tour.names());
    EXPECT_THAT(played.linesAfter("Hero's location error"), testing::Not(IsEmpty()));
    EXPECT_THAT(played.linesAfter("script error"), IsEmpty());
    // The password typed in the tour must not show up in the log.
    EXPECT_THAT(played.linesAfter("secret"), IsEmpty());

    // The same shell keeps its writable folder, so this start finds the update that the first run
    // downloaded.
    const ShellResult next = shell.run({.frames = 1});
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_THAT(next.linesAfter("sample: "), testing::ElementsAre("Version 2, start 1"));
}

}  // namespace
}  // namespace test
