/*
 * Takes the program from its arguments to its exit status. The options are parsed, then either the
 * help is printed or the replay, the folders and the package are checked in turn before the frame
 * loop starts. Failures thrown on the way meet in the one catch in run, which prints a line to
 * stderr and picks the status.
 */
#include "Shell.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "FrameLoop.h"

namespace fs = std::filesystem;

namespace shell {
namespace {

constexpr int kUsageFailure = 2;

void requireWritableFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error) || access(folder.c_str(), W_OK) != 0) {
        throw UsageError("cannot write in " + folder.string());
    }
}

/// Creates it when it is missing.
std::string prepareWritableRoot(const std::string& folder) {
    std::error_code error;
    // The error is not looked at, because the check that follows throws when the folder is not
    // there.
    fs::create_directories(folder, error);
    requireWritableFolder(folder);
    // canonical needs an existing path, hence its place after the check. Joining an empty name
    // adds the trailing slash: /tmp/data becomes /tmp/data/.
    return fs::canonical(folder) / "";
}

int runClient(const Options& options, const Client& client) {
    Replay replay = options.replay.empty() ? Replay() : Replay::load(options.replay);
    const std::string writableRoot = prepareWritableRoot(options.dataFolder);
    // A bare name such as shot.png has an empty parent path; made absolute, its parent is the
    // current folder.
    if (!options.screenshot.empty()) requireWritableFolder(fs::absolute(options.screenshot).parent_path());
    // The client has logged what is wrong with the package.
    if (!client.open(fs::absolute(options.package), writableRoot)) return kUsageFailure;
    FrameLoop(options, std::move(replay), client).run();
    return EXIT_SUCCESS;
}

}  // namespace

int run(const std::string& home, const std::vector<std::string>& arguments, const Client& client) {
    try {
        const Options options = Options::parse(home, arguments);
        if (!options.help) return runClient(options, client);
        std::fputs(Options::kHelp, stdout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lwclient: %s\n", error.what());
        return dynamic_cast<const UsageError*>(&error) ? kUsageFailure : EXIT_FAILURE;
    }
}

}  // namespace shell
