/*
 * Starts the shell with one bad option or package at a time and checks that it refuses each in the
 * same way: with exit status 2 and one log line that holds the reason. The table covers options,
 * paths, replay scripts and packages.
 */
#include <gmock/gmock.h>

#include "e2e/DesktopShell.h"

namespace test {
namespace {

using testing::HasSubstr;

void expectRefusal(const ShellResult& result, const std::string& reason) {
    EXPECT_EQ(result.exitCode, 2) << reason;
    EXPECT_THAT(result.log, HasSubstr(reason));
    // One line break means that neither a second message nor a trace follows the reason.
    EXPECT_EQ(std::ranges::count(result.log, '\n'), 1) << reason;
}

TEST(ShellOptions, ABadOptionOrPackageGetsOneLineAndStatusTwo) {
    DesktopShell shell;
    const TempDir files;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast"}, "unknown option --fast"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "2x"}, "not 2x"},
        {{"--size", "640"}, "not 640"},
        {{"--size", "0x640"}, "not 0x640"},
        {{"--data", files.write("file", "")}, "cannot write in"},
        {{"--screenshot", files.path("none/last.png")}, "cannot write in"},
        {{"--input", files.path("none")}, "cannot read"},
        {{"--input", files.write("short", "# a comment\n\n1 down 0 5\n")}, "short:3:"},
        {{"--input", files.write("long", "1 enter now\n")}, "long:1:"},
        {{"--input", files.write("verb", "1 enter\n2 shake\n")}, "verb:2:"},
        {{"--apk", files.write("text.apk", "no zip")}, "text.apk"},
        {{"--apk", writeZip(files.path("flat.apk"), {{"platform.lua", ""}})}, "flat.apk"},
    };
    for (const auto& [options, reason] : cases) {
        expectRefusal(shell.run({.options = options, .environment = {"LW_NO_JVM=1"}}), reason);
    }
    // Here the test does not set LW_NO_JVM.
    expectRefusal(shell.run({.options = {"--apk", files.path("没有.apk")}}), "没有.apk");
}

}  // namespace
}  // namespace test
