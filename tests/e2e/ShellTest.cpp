/*
 * Runs packages in the desktop shell as a separate process and judges them from outside: by exit
 * status, log lines, screenshot and files left on disk. Most scripts report through `say`, whose
 * prefix lets saidIn pick out their lines in order. The first cases cover frames, saved defaults
 * and device facts; the later ones end the process while workers are busy, from a worker, or by a
 * signal.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "e2e/DesktopShell.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A package whose start-up script is this, with `say` for lines that `saidIn` finds again.
Files packageRunning(const std::string& script) {
    // `say` takes the first line, ahead of the script, so that the script may call it at launch.
    // Its text is a format: a literal percent sign has to be doubled.
    return {{"platform.lua", "function say(...) print('said: ' .. string.format(...)) end\n" + script}};
}

// The status check does not stop the test, so after a failed run the lines that were said are
// still compared and shown.
std::vector<std::string> saidIn(const ShellResult& result) {
    EXPECT_EQ(result.exitCode, 0);
    return result.linesAfter("said: ");
}

// The four steps belong to frames 1, 2, 6 and 7, since frames 3 to 5 pass in the background. The
// length of the first step is left open. Returning at frame 6 says nothing; the foreground event
// comes only with the lost context of frame 7, which the replay may list first. The script retains
// its owner because an autoreleased one would go when the pool is drained, and its callbacks with
// it.
TEST(Shell, FramesTakeFixedStepsAndStopInTheBackground) {
    const ShellResult result = DesktopShell().run({.assets = packageRunning(R"(
        local owner = Dictionary:create()
        owner:retain()
        Scheduler.scheduleUpdate(owner, function(seconds) say("%.4f", seconds) end)
        NotificationCenter.addObserver(owner, "event_come_to_background", function() say("background") end)
        NotificationCenter.addObserver(owner, "event_come_to_foreground", function() say("new context") end)
        say("launch")
    )"),
                                                   .replay = "7 lose-context\n3 background\n6 foreground\n",
                                                   .frames = 7});
    EXPECT_THAT(saidIn(result),
                ElementsAre("launch", testing::_, "0.0333", "background", "0.0333", "new context", "0.0333"));
}

// Both runs share one data folder, which does not exist before the first. That run reads 0 and
// stores 1, and the second reads 1 and says 2. The non-ASCII folder name has to come through the
// option and back out of writableRoot, which adds the closing slash.
TEST(Shell, UserDefaultsLastFromRunToRunInAFolderItCreates) {
    DesktopShell shell;
    const ShellRun run = {.assets = packageRunning(R"(
        local defaults = UserDefaults:shared()
        defaults:setInteger("runs", defaults:getInteger("runs") + 1)
        say("%d in %s", defaults:getInteger("runs"), FileUtils.writableRoot())
    )"),
                          .options = {"--data", shell.data().path("新/folder")}};
    EXPECT_THAT(saidIn(shell.run(run)), ElementsAre("1 in " + shell.data().path("新/folder/")));
    EXPECT_THAT(saidIn(shell.run(run)), ElementsAre(HasSubstr("2 in ")));
}

TEST(Shell, DeviceFactsComeFromJavaOrTakeTheirDefaults) {
    DesktopShell shell;
    ShellRun run = {.assets = packageRunning(R"(
        say("%s %s", tostring(DeviceTool:isNeedSpaceOK(1)), tostring(DeviceTool:isNeedSpaceOK(2147483647)))
        say("%s %s %s", tostring(DeviceTool:hasSDCard()), tostring(DeviceTool:getFreeSpace() > 0),
            tostring(DeviceTool:getNetType() ~= "" and DeviceTool:deviceVersion() ~= ""))
        say("%d", DeviceTool:getTotalSpace())
        say("%s", DeviceTool:deviceType())
        ThirdTool:downloadApp("http://127.0.0.1:1/😀")
        ThirdTool:setDownloadProgress(42)
        ThirdTool:installAndroidApk("update.apk")
        ThirdTool:clearAppData()
    )")};
    // With Java, a small request for space succeeds and one for 2147483647 is refused.
    if (DesktopShell::kHasJava) {
        const ShellResult result = shell.run(run);
        const std::vector<std::string> said = saidIn(result);
        // Stops the test on a mismatch, because said[2] is read below.
        ASSERT_THAT(said, ElementsAre("true false", "true true true", testing::_, HasSubstr("Linux")));
        // Shifting by 20 bits turns bytes into units of 1024 * 1024, the scale in which the
        // script's total is expected. One percent of slack allows for rounding.
        const double megabytes = static_cast<double>(std::filesystem::space(shell.data().path()).capacity >> 20);
        EXPECT_NEAR(std::stod(said[2]), megabytes, megabytes / 100);
        EXPECT_THAT(result.linesAfter("[shell] "),
                    ElementsAre("downloadApp http://127.0.0.1:1/😀", "setDownloadProgress 42", "installApp update.apk",
                                "deletUserData"));
    }
    // Without Java the defaults answer: any space is enough, there is no card, and sizes and texts
    // are empty. The ThirdTool calls must still return, or saidIn would see a failed run.
    run.environment = {"LW_NO_JVM=1"};
    EXPECT_THAT(saidIn(shell.run(run)), ElementsAre("true true", "true false false", "0", ""));
}

/// Runs the script in the first frame, when the workers have started.
Files packageRunningFirstFrame(const std::string& script) {
    // `started` is a Lua global, so it outlasts the call: the update goes on in later frames but
    // passes over the script.
    return packageRunning(R"(
        local owner = Dictionary:create()
        owner:retain()
        Scheduler.scheduleUpdate(owner, function()
            if not started then
                started = true
                )" + script +
                          R"(
            end
        end)
    )");
}

// Neither loop ends by itself, so the run can finish after its 5 frames only if both workers are
// stopped from outside. The second loop catches errors with pcall, so an interruption that were
// just another Lua error could be swallowed there. One log line is expected for each worker.
TEST(ShellThreaded, WorkersStillBusyAtTheEndAreInterrupted) {
    const ShellResult result = DesktopShell().run({.assets = packageRunningFirstFrame(R"(
                                                       local helper = HelperThread:sharedManager()
                                                       helper:getChannel("dzpk"):pushCommand("while true do end")
                                                       helper:getIdleChannelFromGroup("pathfinding"):pushCommand(
                                                           [[while true do pcall(error) end]])
                                                   )"),
                                                   .frames = 5,
                                                   .secondsAllowed = 120});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.linesAfter(" is interrupted, and ").size(), 2u);
}

TEST(ShellThreaded, OsExitInAWorkerEndsTheProcessWithItsStatus) {
    DesktopShell shell;
    // A billion frames cannot pass in the time allowed, so status 7 can only come from the worker.
    // The print after os.exit shows whether the worker went on.
    ShellRun run = {.assets = packageRunningFirstFrame(R"(
                        HelperThread:sharedManager():getChannel("dzpk"):pushCommand([[os.exit(7) print("went on")]])
                    )"),
                    .frames = 1'000'000'000,
                    .secondsAllowed = 120};
    if (DesktopShell::kHasJava) {
        EXPECT_EQ(shell.run(run).exitCode, 7);
    }
    // os.exit leaves the main state open, as it does in the main state: the leak check would count its objects lost.
    run.environment = {"LW_NO_JVM=1", "ASAN_OPTIONS=detect_leaks=0"};
    const ShellResult result = shell.run(run);
    EXPECT_EQ(result.exitCode, 7);
    EXPECT_THAT(result.linesAfter("[LUA-print] went on"), testing::IsEmpty());
}

// os.execute starts a command shell whose parent, $PPID, is the process under test. The frame
// count is out of reach, so the signal has to end the run, and the screenshot must still be taken
// at the size asked for.
TEST(Shell, SigtermEndsItCleanly) {
    const ShellResult result = DesktopShell().run({.assets = packageRunning("os.execute('kill -TERM $PPID')"),
                                                   .frames = 1'000'000'000,
                                                   .options = {"--size", "30x20"}});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.screenshot.width, 30);
}

TEST(Shell, AFatalErrorOfTheVmIsReportedInTheWritableRoot) {
    if (!DesktopShell::kHasJava) GTEST_SKIP() << "runs without a Java VM";
    DesktopShell shell;
    // The process starts in a folder other than the writable root. A Java VM writes its fatal
    // error report to the working directory unless told otherwise, so a report that was not
    // redirected would turn up here.
    const TempDir started;
    const ShellResult result = shell.run({.assets = packageRunning("os.execute('kill -SEGV $PPID')"),
                                          .frames = 1'000'000'000,
                                          .environment = {"LW_JAVA_OPTIONS=-Xcheck:jni"},
                                          .folder = started.path()});
    // The VM aborts once it has written the report.
    constexpr int kAborted = 128 + SIGABRT;
    // SIGABRT is 6 on Linux, which makes the expected status 134.
    EXPECT_EQ(result.exitCode, kAborted);
    const auto reports = [](const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // Java's HotSpot VM begins the names of these reports with hs_err_pid, followed by the
            // process number.
            if (entry.path().filename().string().starts_with("hs_err_pid")) names.push_back(entry.path());
        }
        return names;
    };
    EXPECT_THAT(reports(shell.data().path()), testing::SizeIs(1));
    EXPECT_THAT(reports(started.path()), testing::IsEmpty());
}

}  // namespace
}  // namespace test
