#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "support/AppPackage.h"
#include "support/TempDir.h"

namespace test {

/// One start of the shell: headless, with fixed steps.
struct ShellRun {
    /// The application package's files and those of its base package, as in `Game`. Without any, the sample runs.
    Files assets = {};
    Files base = {};
    /// The content of the `--input` file.
    std::string replay = {};
    int frames = 3;
    /// They come last, and so override those that the fixture passes.
    std::vector<std::string> options = {};
    /// NAME=VALUE, besides the test's own.
    std::vector<std::string> environment = {};
    /// Where it starts; where the test program runs when empty.
    std::string folder = {};
    /// A run that takes longer is killed, and ends with 128 plus the signal's number.
    int secondsAllowed = 540;
};

struct ShellResult {
    /// 128 plus the signal's number when one ended it.
    int exitCode = -1;
    /// Standard error and standard output.
    std::string log;
    /// The last frame; empty when none was saved.
    engine::Image screenshot;

    /// What follows the marker on each line of the log that holds it.
    std::vector<std::string> linesAfter(std::string_view marker) const;
};

/// Runs the real launcher: on a Java VM with its JNI checks on, or, in sanitizer builds, without one. A complaint of
/// those checks fails the test. Runs of one object share their writable root, and a failed test shows their logs.
class DesktopShell {
public:
    static constexpr bool kHasJava = LW_WITH_JAVA;

    DesktopShell() = default;
    ~DesktopShell();

    ShellResult run(const ShellRun& run);

    const TempDir& data() const { return data_; }

private:
    TempDir data_;
    std::string logs_;
};

}  // namespace test
