// The shell as a native program with the client linked in. Every call into Java takes its default.

#include <csignal>
#include <filesystem>

#include "Shell.h"

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // as the Java VM does
    const shell::Client direct = {
        .open = client::open,
        .useFixedStep = client::useFixedStep,
        .init = client::init,
        .frame = client::frame,
        .frameInterval = client::frameInterval,
        .touch = client::touch,
        .wantsKeyboard = client::wantsKeyboard,
        .insertText = client::insertText,
        .deleteBackward = client::deleteBackward,
        .enterBackground = client::enterBackground,
        .enterForeground = client::enterForeground,
        .shutDown = client::shutDown,
    };
    return shell::run(std::filesystem::read_symlink("/proc/self/exe").remove_filename(), {argv + 1, argv + argc},
                      direct);
}
