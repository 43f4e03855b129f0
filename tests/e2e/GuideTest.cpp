/*
 * Takes the code blocks out of the scripting guide, runs them as an application and taps its
 * screen once, so that the guide's example is known to work.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "e2e/DesktopShell.h"

namespace {

/// The code blocks that start with the name of a file below the folder.
test::Files filesOfTheGuide(const std::string& folder) {
    // The first group is the path below the folder: "-- content/base/Init.lua" gives
    // "base/Init.lua" for the folder "content".
    const std::regex heading("(?:--|<!--) " + folder + "/(\\S+).*");
    std::ifstream guide(LW_SOURCE_DIR "/docs/scripting.md");
    test::Files files;
    std::string* file = nullptr;
    std::smatch match;
    for (std::string line; std::getline(guide, line);) {
        // The heading is stored too, as it is a comment in the file's own language. The closing
        // fence clears the pointer before the append, so text between blocks is skipped.
        if (std::regex_match(line, match, heading)) file = &files[match[1]];
        if (line == "```") file = nullptr;
        if (file) *file += line + "\n";
    }
    return files;
}

TEST(ScriptingGuide, ItsFirstScreenWorks) {
    test::ShellRun run{.assets = filesOfTheGuide("assets"),
                       .base = filesOfTheGuide("content"),
                       .replay = "2 down 0 100 100\n3 up 0 100 100\n",
                       .frames = 5};
    std::ifstream font(LW_SAMPLE_FONT, std::ios::binary);
    run.assets["WRYH.ttf"].assign(std::istreambuf_iterator<char>(font), {});
    test::DesktopShell shell;
    const test::ShellResult result = shell.run(run);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.linesAfter("Taps: "), std::vector<std::string>{"1"});
    EXPECT_TRUE(result.linesAfter("traceback").empty());
}

}  // namespace
