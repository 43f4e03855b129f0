/*
 * Runs the launcher as a child process and collects its exit code, its output and its last frame.
 * DesktopShell::run nests the command, timeout around env around lwclient, and runProgram spawns
 * it and waits. The replay, log and screenshot live in a folder of that run, so they are read
 * before it returns; the logs are also gathered for the destructor to print.
 */
#include "e2e/DesktopShell.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "support/Client.h"

namespace test {
namespace {

constexpr int kSignalExitBase = 128;

// Takes its own copy of the words because the arguments point into them and must be writable.
// Returns -1 when the program cannot be started or waited for.
int runProgram(std::vector<std::string> command, const std::string& logPath) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // A duplicate shares the file's position, so the two outputs follow one another instead of
    // overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    if (error != 0 || waitpid(child, &status, 0) != child) return -1;
    // A child ended by SIGKILL, number 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
}

}  // namespace

std::vector<std::string> ShellResult::linesAfter(std::string_view marker) const {
    std::vector<std::string> found;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const size_t position = line.find(marker);
        // A line that ends with the marker still counts, as an empty string, so a check for no
        // lines notices it.
        if (position != std::string::npos) found.push_back(line.substr(position + marker.size()));
    }
    return found;
}

DesktopShell::~DesktopShell() {
    if (testing::Test::HasFailure()) std::fputs(logs_.c_str(), stderr);
}

ShellResult DesktopShell::run(const ShellRun& run) {
    const TempDir work;
    // timeout comes first so that its limit covers all that follows. env replaces itself with the
    // client, so the kill reaches the client itself.
    std::vector<std::string> command = {"timeout", "--signal=KILL", std::to_string(run.secondsAllowed)};
    const auto add = [&](const std::vector<std::string>& words) {
        command.insert(command.end(), words.begin(), words.end());
    };
    add({"env"});
    // env takes its options before the assignments.
    if (!run.folder.empty()) add({"--chdir", run.folder});
    add({"LW_JAVA_OPTIONS=-Xcheck:jni -XX:ErrorFile=" + work.path("crash.log")});
    // Of two assignments to one name the later wins, so a run can override the line above.
    add(run.environment);
    add({LW_BINARY_DIR "/lwclient", "--headless", "--fixed-step", "--frames", std::to_string(run.frames)});
    add({"--data", data_.path(), "--input", work.write("replay", run.replay), "--screenshot", work.path("last.png")});
    if (!run.assets.empty() || !run.base.empty()) {
        add({"--apk", writeApplicationPackage(work, {.base = run.base, .assets = run.assets})});
    }
    add(run.options);

    const int exitCode = runProgram(command, work.path("log"));
    // A missing or unreadable screenshot becomes an empty image, so a crashed run still yields its
    // log and exit code.
    const ShellResult result = {
        exitCode, work.read("log"),
        engine::Image::decode(engine::asBytes(work.read("last.png"))).value_or(engine::Image())};
    logs_ += "--- the shell's log, exit code " + std::to_string(exitCode) + "\n" + result.log;
    // These expectations do not stop the function: the caller gets its result, and the test fails
    // all the same.
    EXPECT_THAT(result.linesAfter("in native method"), testing::IsEmpty());
    EXPECT_THAT(result.linesAfter("WARNING: JNI"), testing::IsEmpty());
    return result;
}

}  // namespace test
