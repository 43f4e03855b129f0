#include <gmock/gmock.h>

#include "e2e/DesktopShell.h"
#include "sample/server/GameServer.h"

namespace test {
namespace {

TEST(Sample, InstallsItselfAndIsGreetedByItsServer) {
    const sample::GameServer server(LW_SAMPLE_SCRAMBLE_KEY);
    DesktopShell shell;
    // A tester's script ends the game at the greeting, however many frames that takes.
    shell.run({.frames = 1});
    shell.data().write("Test.lua", R"(
        local log = print
        function print(text)
            log(text)
            if text:find("server: ") then Application:shared():getGameClient():exitGame() end
        end
    )");
    const ShellResult result =
        shell.run({.frames = 1'000'000'000,
                   .environment = {sample::GameServer::kPortVariable + ("=" + std::to_string(server.port()))}});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.linesAfter("server: "), testing::ElementsAre("Welcome, traveller"));
    EXPECT_THAT(result.linesAfter("[LUA ERROR]"), testing::IsEmpty());
    EXPECT_TRUE(shell.data().read("Resources/WRYH.ttf") == readFile(LW_SAMPLE_FONT));
}

}  // namespace
}  // namespace test
