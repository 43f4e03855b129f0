#include "platform/SignalSystem.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/jni/Jni.h"
#include "platform/AndroidUtil.h"

namespace {

constexpr int kFatalSignals[] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT, SIGPIPE};

/// Logging and Lua take locks that the faulting code may hold. The process must not hang on them for ever.
constexpr unsigned kSecondsForLastWords = 10;

struct sigaction previousActions[NSIG];
std::atomic<bool> isReporting = false;

void dieOf(int number) {
    std::signal(number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(number);
}

/// False when the previous action is the default, which ends the process.
bool handOn(int number, siginfo_t* info, void* context) {
    const struct sigaction& previous = previousActions[number];
    if (previous.sa_handler == SIG_DFL) return false;
    if (previous.sa_handler == SIG_IGN) return true;
    if (previous.sa_flags & SA_SIGINFO) {
        previous.sa_sigaction(number, info, context);
    } else {
        previous.sa_handler(number);
    }
    return true;
}

void android_sigaction(int number, siginfo_t* info, void* context) {
    if (isReporting.exchange(true)) return dieOf(number);
    const unsigned otherAlarm = alarm(kSecondsForLastWords);
    engine::log("-------jni----------print------>InitCrashReport");
    SignalSystem::sharedSystem()->onSignal("print -- > tovak Fatal error is destroyed");
    const bool wasHandled = handOn(number, info, context);
    AndroidUtil::exitGame();

    // After a real fault, returning would only run the same instruction again.
    const bool isRealFault = number != SIGPIPE && info && info->si_code > 0;
    if (!wasHandled || isRealFault) return dieOf(number);
    alarm(otherAlarm);
    isReporting = false;
}

}  // namespace

SignalSystem* SignalSystem::sharedSystem() {
    return &engine::immortal<SignalSystem>();
}

void SignalSystem::init(engine::ScriptHandler handler) {
    InitCrashReport();
    handler_ = std::move(handler);
}

void SignalSystem::InitCrashReport() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action = {};
        action.sa_sigaction = android_sigaction;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        for (const int number : kFatalSignals) sigaction(number, &action, &previousActions[number]);
    });
}

void SignalSystem::postException(const char* text) {
    engine::jni::callStatic("com/tovak/common/jni/CommonJni", "exceptionMsg", text);
}
