#pragma once

#include <pthread.h>

#include <atomic>
#include <optional>

namespace eng {

class KQRunnable {
public:
    virtual ~KQRunnable() = default;
    virtual void run() = 0;
};

/// A thread on which a write to a closed socket is an error, not a SIGPIPE.
class KQThread {
public:
    bool start(KQRunnable* runnable);
    /// Does nothing when it has not been started.
    void join();

    static void* s_pthreadRunFunc(void* runnable);

private:
    std::optional<pthread_t> handle_;
};

/// Calls `doRun` over and over on a thread of its own. The subclass shuts it down before it is destroyed.
class KQExecutionThreadService : public KQRunnable {
public:
    enum State { kCreated = 0, kRunning = 2, kStopping = 4 };

    /// Both return the new state. `shutDown` waits for the thread.
    State startUp();
    State shutDown();
    State state() const { return state_; }
    bool isRunning() const { return state() == kRunning; }

    void run() override;

protected:
    /// One pass; it waits when there is nothing to do.
    virtual void doRun() = 0;
    /// Ends that wait, from another thread.
    virtual void wake() = 0;

private:
    KQThread thread_;
    std::atomic<State> state_ = kCreated;
};

}  // namespace eng
