#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Bytes.h"
#include "engine/core/Trackable.h"

namespace engine {
class LuaStack;
}

/// A thread with a Lua state of its own, which runs the Lua texts it is given one after another. Its owner starts and
/// destroys it; everything else is safe on any thread.
class ThreadChannel : public virtual engine::Trackable {
public:
    enum State : int { kCreated = 0, kRunning = 1, kStopped = 2, kWaiting = 3 };

    ThreadChannel(std::string name, std::string groupName);
    ~ThreadChannel() override { join(); }

    /// A channel needs neither.
    int init() { return 0; }
    void release() {}

    /// Runs "base/ThreadInit.lua" on the calling thread, then starts the worker. A channel starts once.
    void start(const char* firstCommand = nullptr);
    /// A command that comes after the worker has ended is logged and dropped.
    void pushCommand(std::string command);
    void clearCommands();
    /// The worker runs what is queued, then closes its Lua state and ends. This does not wait for it.
    void stop();
    /// Stops and waits. Later commands are dropped, or one that keeps pushing itself would never let the wait end.
    void join();
    /// As `join`, but only until the deadline; true when the worker has ended.
    bool joinUntil(std::chrono::steady_clock::time_point deadline);
    /// The command that runs fails within its next steps of Lua, and those queued are dropped. `join` then waits for
    /// no more than the native call under way.
    void interrupt();

    /// Both run a file in the channel's state on the calling thread, once the commands pushed before have run.
    /// `dofile` reads the resource packages only, `dofileRaw` whatever the engine's file reader finds.
    void dofile(const std::string& path);
    void dofileRaw(const std::string& path);

    /// Null before the start and after the end.
    std::shared_ptr<engine::LuaStack> getLuaStack() const;
    /// A channel has a name or belongs to a group.
    const std::string& getName() const { return name_; }
    const std::string& getGroupName() const { return groupName_; }
    State getState() const { return state_; }
    /// These change only what `getState` says.
    void suspend() { state_ = kCreated; }
    void resume() { state_ = kRunning; }

protected:
    /// Opens the binding groups that this kind of channel offers.
    virtual void toluaOpen(engine::LuaStack& stack);

private:
    void runFile(engine::ByteSpan chunk, const std::string& path);
    void work(std::shared_ptr<engine::LuaStack> stack);
    /// Waits for one; false when the channel has come to its end.
    bool takeCommand(std::string& command);
    void finishCommand();

    const std::string name_;
    const std::string groupName_;
    std::thread worker_;
    std::atomic<State> state_ = kCreated;
    std::atomic<bool> isBeingJoined_ = false;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<engine::LuaStack> stack_;
    std::deque<std::string> commands_;
    uint64_t pushedCount_ = 0;
    uint64_t finishedCount_ = 0;
    bool isStopping_ = false;
    bool isInterrupted_ = false;
};

class DownloadThreadChannel : public ThreadChannel {
public:
    using ThreadChannel::ThreadChannel;

protected:
    void toluaOpen(engine::LuaStack& stack) override;
};

class PathFindingThreadChannel : public ThreadChannel {
public:
    using ThreadChannel::ThreadChannel;

protected:
    void toluaOpen(engine::LuaStack& stack) override;
};
