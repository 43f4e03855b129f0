/*
 * Raises signals in child processes and checks how each one ends and what it leaves on stderr. A
 * case first calls `listen`, which sets the earlier action and registers a Lua callback, then
 * raises the signal inside the same statement, so that handlers and limits stay in the child.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "platform/SignalSystem.h"
#include "support/LuaFixture.h"

namespace {

using testing::ExitedWithCode;
using testing::KilledBySignal;

/// Each case runs in a child process.
class SignalDeathTest : public testing::Test, protected test::LuaFixture {
protected:
    /// Sets the action that the client finds, then lets a script listen.
    void listen(int number, void (*previous)(int), const std::string& lastWords = "print(text)") {
        const rlimit noCoreFile = {};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        // Must come before the next line, which would otherwise be undone when `number` is one of
        // these.
        for (const int fatal : {SIGSEGV, SIGBUS, SIGILL, SIGABRT, SIGFPE}) std::signal(fatal, SIG_DFL);
        std::signal(number, previous);
        run("SignalSystem:sharedSystem():init(nil) SignalSystem:sharedSystem():init(function(text) " + lastWords +
            " end)");
    }

    static void fault() { __builtin_trap(); }
    static void previousHandler(int) { std::fputs("previous handler", stderr); }
};

constexpr char kLastWords[] = "InitCrashReport.*tovak Fatal error is destroyed";

TEST_F(SignalDeathTest, TheScriptHearsOfItAndTheDefaultActionStillEndsTheProcess) {
    EXPECT_EXIT((listen(SIGABRT, SIG_DFL), std::abort()), KilledBySignal(SIGABRT), kLastWords);
    EXPECT_EXIT((listen(SIGSEGV, SIG_DFL), std::raise(SIGSEGV)), KilledBySignal(SIGSEGV), kLastWords);
}

TEST_F(SignalDeathTest, ASignalThatWasIgnoredOrHandledBeforeIsSurvived) {
    // Raised twice, to show that surviving the first does not leave a deadly action for the
    // second.
    EXPECT_EXIT((listen(SIGPIPE, SIG_IGN), std::raise(SIGPIPE), std::raise(SIGPIPE), _exit(0)), ExitedWithCode(0),
                kLastWords);
    EXPECT_EXIT((listen(SIGFPE, previousHandler), std::raise(SIGFPE), _exit(0)), ExitedWithCode(0),
                "destroyed.*previous handler");
}

TEST_F(SignalDeathTest, ARealFaultEndsTheProcessEvenWhenThePreviousHandlerReturns) {
    // Unlike `raise`, a faulting instruction runs again once its handler returns, so the process
    // must be ended by other means.
    EXPECT_EXIT((listen(SIGILL, previousHandler), fault()), KilledBySignal(SIGILL), "destroyed.*previous handler");
}

TEST_F(SignalDeathTest, AFaultInsideTheHandlerDoesNotLoop) {
    // Prints first and then aborts, so the child dies of SIGABRT and not of the SIGBUS raised.
    const std::string aborts = "print(text) local ffi = require 'ffi' ffi.cdef 'void abort(void)' ffi.C.abort()";
    EXPECT_EXIT((listen(SIGBUS, SIG_DFL, aborts), std::raise(SIGBUS)), KilledBySignal(SIGABRT), kLastWords);
}

}  // namespace
