// The shell as a native program with the client linked in. Every call into Java takes its default.

#include <csignal>
#include <filesystem>

#include "Shell.h"

#ifdef __SANITIZE_THREAD__
// Mesa's software rasteriser frees a fence as soon as its threads have signalled it, in a hand-over the sanitizer
// misreads; SDL shares pixel formats under a spin lock that it cannot see. The tests run the client under it this way.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:libSDL2-2.0.so\nrace:swrast_dri.so\n";
}
#endif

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
