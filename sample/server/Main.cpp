/*
 * Runs the game server as a program, until it is killed or for as long as a given command runs.
 * Options are parsed first, then the server starts, and its port goes into the environment before
 * the command is spawned, because a child gets its copy at that moment. Failures travel as
 * exceptions to main, which turns them into a message and an exit status.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include "GameServer.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kSignalExitBase = 128;

constexpr char kHelp[] = R"(Usage: sample-server [--port N] [--scramble-key N] [-- COMMAND...]

Serves the sample game on 127.0.0.1, on a free port unless one is named.
With a command it runs that, with the port in LW_SAMPLE_PORT, and ends with it.
)";

template <class Number>
Number parseNumber(const std::string& option, const char* text) {
    char* end = nullptr;
    // Base 0 accepts 0x5A for 90 and reads 010 as octal 8. A missing or empty text leaves `end`
    // null, and trailing characters leave it on the first of them; both are refused below.
    const unsigned long value = text && *text ? std::strtoul(text, &end, 0) : 0;
    if (!end || *end || value > std::numeric_limits<Number>::max()) {
        throw std::invalid_argument(option + " needs a number up to " +
                                    std::to_string(std::numeric_limits<Number>::max()));
    }
    return static_cast<Number>(value);
}

int runCommand(char** command) {
    pid_t child = 0;
    // posix_spawnp returns its error instead of setting errno.
    if (const int error = posix_spawnp(&child, command[0], nullptr, nullptr, command, environ)) {
        throw std::system_error(error, std::generic_category(), std::string("cannot run ") + command[0]);
    }
    // Set only after the spawn, since a child would inherit the ignored signal.
    std::signal(SIGINT, SIG_IGN);  // Ctrl-C is the command's to answer
    int status = 0;
    waitpid(child, &status, 0);
    // A command ended by SIGTERM, signal 15, gives 143, as in a shell.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
}

int run(char** arguments) {
    uint16_t port = 0;
    uint8_t scrambleKey = 0;
    while (*arguments) {
        const std::string option = *arguments++;
        if (option == "--") break;
        if (option == "--port") {
            // If the option is the last argument, this passes the closing null, and parseNumber
            // throws before the loop reads beyond it.
            port = parseNumber<uint16_t>(option, *arguments++);
        } else if (option == "--scramble-key") {
            scrambleKey = parseNumber<uint8_t>(option, *arguments++);
        } else if (option == "--help") {
            std::fputs(kHelp, stdout);
            return EXIT_SUCCESS;
        } else {
            throw std::invalid_argument("unknown option " + option + "; see --help");
        }
    }

    const sample::GameServer server(scrambleKey, port);
    std::fprintf(stderr, "sample-server: listening on 127.0.0.1:%d\n", server.port());
    setenv(sample::GameServer::kPortVariable, std::to_string(server.port()).c_str(), 1);
    if (*arguments) return runCommand(arguments);
    // pause returns after a handled signal, hence the loop.
    for (;;) pause();
}

}  // namespace

int main(int, char** argv) {
    try {
        return run(argv + 1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sample-server: %s\n", error.what());
        return dynamic_cast<const std::invalid_argument*>(&error) ? kExitUsage : EXIT_FAILURE;
    }
}
