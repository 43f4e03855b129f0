/*
 * Runs queued Lua texts on a worker thread, in a Lua state that start prepares beforehand. The
 * queue, its two counters, isStopping_ and stack_ are guarded by mutex_, and changed_ wakes both
 * the worker and those who wait for it. takeCommand hands out one text at a time and decides when
 * the worker ends; finishCommand counts the text as done. dofile relies on these counters to run a
 * file on the caller's thread only after the commands pushed before it.
 */
#include "app/worker/ThreadChannel.h"

#include <pthread.h>

#include <cstdio>

#include "app/bindings/Groups.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/script/LuaStack.h"
#include "framework/lw/base/package/PackageRegistry.h"

using engine::LuaStack;

namespace {

/// The channel whose script this thread is running, which must not wait for itself.
thread_local const ThreadChannel* enteredChannel = nullptr;

/// Most systems refuse, and the worker then keeps the normal policy.
void askForRealTimePolicy(std::thread& thread) {
    sched_param parameters = {};
    parameters.sched_priority = sched_get_priority_min(SCHED_RR);
    pthread_setschedparam(thread.native_handle(), SCHED_RR, &parameters);
}

}  // namespace

ThreadChannel::ThreadChannel(std::string name, std::string groupName)
    : name_(std::move(name)), groupName_(std::move(groupName)) {}

void ThreadChannel::start(const char* firstCommand) {
    if (state_ != kCreated || worker_.joinable()) return;
    const auto stack = std::make_shared<LuaStack>(LuaStack::Role::Worker);
    toluaOpen(*stack);
    stack->setGlobal("g_curLWThreadCh", this);
    {
        const std::lock_guard lock(mutex_);
        stack_ = stack;
    }
    // No worker exists yet, so runFile finds nothing to wait for, and the set-up script runs
    // before the first queued command. That script may itself push commands, which is why the
    // state below depends on the queue.
    dofile("base/ThreadInit.lua");
    if (firstCommand) pushCommand(firstCommand);

    // Held while the thread is created: the worker's first takeCommand blocks on it until worker_
    // and state_ are set.
    const std::lock_guard lock(mutex_);
    state_ = commands_.empty() ? kWaiting : kRunning;
    worker_ = std::thread(&ThreadChannel::work, this, stack);
    askForRealTimePolicy(worker_);
}

void ThreadChannel::pushCommand(std::string command) {
    const std::lock_guard lock(mutex_);
    if (state_ == kStopped || isBeingJoined_) {
        return engine::log("thread channel %s has ended: a command is dropped", name_.c_str());
    }
    commands_.push_back(std::move(command));
    ++pushedCount_;
    // At once, so that the next search for an idle channel does not find this one again.
    if (state_ == kWaiting) state_ = kRunning;
    changed_.notify_all();
}

void ThreadChannel::clearCommands() {
    const std::lock_guard lock(mutex_);
    // Dropped commands count as finished, or runFile would go on waiting for them. With 5 pushed,
    // 2 finished, 1 running and 2 dropped, the count goes to 4, and to 5 when the running one
    // ends.
    finishedCount_ += std::exchange(commands_, {}).size();
    changed_.notify_all();
}

void ThreadChannel::stop() {
    const std::lock_guard lock(mutex_);
    isStopping_ = true;
    changed_.notify_all();
}

void ThreadChannel::join() {
    isBeingJoined_ = true;
    stop();
    if (worker_.joinable()) worker_.join();
}

bool ThreadChannel::joinUntil(std::chrono::steady_clock::time_point deadline) {
    isBeingJoined_ = true;
    stop();
    std::unique_lock lock(mutex_);
    if (!changed_.wait_until(lock, deadline, [this] { return !worker_.joinable() || state_ == kStopped; }))
        return false;
    // join locks the mutex again through stop, so it must be free here.
    lock.unlock();
    join();
    return true;
}

void ThreadChannel::interrupt() {
    const std::lock_guard lock(mutex_);
    if (state_ == kStopped || !worker_.joinable()) return;
    engine::log("thread channel %s is interrupted, and %zu commands are dropped", name_.c_str(), commands_.size());
    isInterrupted_ = true;
    finishedCount_ += std::exchange(commands_, {}).size();
    if (stack_) stack_->interrupt();
    changed_.notify_all();
}

void ThreadChannel::dofile(const std::string& path) {
    runFile(zpk_read(path).value_or(engine::Bytes()), path);
}

void ThreadChannel::dofileRaw(const std::string& path) {
    runFile(engine::FileUtils::shared().read(path).value_or(engine::Bytes()), path);
}

std::shared_ptr<LuaStack> ThreadChannel::getLuaStack() const {
    const std::lock_guard lock(mutex_);
    return stack_;
}

void ThreadChannel::runFile(engine::ByteSpan chunk, const std::string& path) {
    // A script that calls dofile on its own channel is part of a command not yet counted as
    // finished, so waiting here would never end. Other callers wait for the total at the time of
    // the call; commands pushed later do not delay them.
    if (enteredChannel != this) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this, due = pushedCount_] { return !worker_.joinable() || finishedCount_ >= due; });
    }
    const std::shared_ptr<LuaStack> stack = getLuaStack();
    if (chunk.empty() || !stack) return engine::log("thread channel dofile error :%s.", path.c_str());

    const ThreadChannel* outer = std::exchange(enteredChannel, this);
    stack->executeBuffer(chunk, path);
    enteredChannel = outer;
}

void ThreadChannel::work(std::shared_ptr<LuaStack> stack) {
    enteredChannel = this;
    for (std::string command; takeCommand(command); finishCommand()) {
        if (stack->executeString(command) != 0) std::puts("warning:ThreadChannel execute command error.");
        engine::AutoreleasePool::current().drain();
    }
}

bool ThreadChannel::takeCommand(std::string& command) {
    std::unique_lock lock(mutex_);
    while (commands_.empty() && !isStopping_) {
        state_ = kWaiting;
        changed_.wait(lock);
    }
    // A plain stop lets the queue run empty first; an interrupt ends the worker even if commands
    // have come in since.
    if (commands_.empty() || isInterrupted_) {
        state_ = kStopped;
        stack_.reset();
        changed_.notify_all();
        return false;
    }
    state_ = kRunning;
    command = std::move(commands_.front());
    commands_.pop_front();
    return true;
}

void ThreadChannel::finishCommand() {
    const std::lock_guard lock(mutex_);
    ++finishedCount_;
    // Once the channel is stopping, the final state is left to takeCommand.
    if (commands_.empty() && !isStopping_) state_ = kWaiting;
    changed_.notify_all();
}

void ThreadChannel::toluaOpen(LuaStack& stack) {
    bindings::openLW(stack);
}

void DownloadThreadChannel::toluaOpen(LuaStack& stack) {
    ThreadChannel::toluaOpen(stack);
    bindings::openCCGUIUtil(stack);
}

void PathFindingThreadChannel::toluaOpen(LuaStack& stack) {
    ThreadChannel::toluaOpen(stack);
    bindings::openRPG(stack);
}
