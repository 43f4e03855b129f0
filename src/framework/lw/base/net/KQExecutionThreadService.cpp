/*
 * Runs the passes of a service on its own pthread. The atomic state links the two threads: `run`
 * tests it before each pass, and `shutDown` changes it and then waits for the pass under way to
 * end.
 */
#include "framework/lw/base/net/KQExecutionThreadService.h"

#include <csignal>

#include "engine/core/Log.h"

namespace eng {

bool KQThread::start(KQRunnable* runnable) {
    pthread_t handle{};
    if (handle_ || pthread_create(&handle, nullptr, s_pthreadRunFunc, runnable) != 0) return false;
    handle_ = handle;
    return true;
}

void KQThread::join() {
    if (handle_) pthread_join(*handle_, nullptr);
    handle_.reset();
}

void* KQThread::s_pthreadRunFunc(void* runnable) {
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGPIPE);
    // SIGPIPE goes to the thread that made the write, so blocking it here is enough and leaves
    // other threads as they were.
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    if (runnable) static_cast<KQRunnable*>(runnable)->run();
    return nullptr;
}

KQExecutionThreadService::State KQExecutionThreadService::startUp() {
    // The state is set before the thread exists, or `run` could find it not running and return at
    // once. A second call while running starts nothing.
    if (state_.exchange(kRunning) != kRunning && !thread_.start(this)) {
        engine::log("KQExecutionThreadService::startUp : cannot start a thread");
        state_ = kCreated;
    }
    return state();
}

KQExecutionThreadService::State KQExecutionThreadService::shutDown() {
    state_ = kStopping;
    // Waking comes after the change of state; the other way round, the thread could begin another
    // wait.
    wake();
    thread_.join();
    return state();
}

void KQExecutionThreadService::run() {
    while (isRunning()) doRun();
}

}  // namespace eng
