/*
 * Queues Lua texts from any thread and runs them in order in the main Lua state, from an update
 * that the scheduler calls once start has registered it.
 */
#include "app/worker/MainThread.h"

#include <cstdio>

#include "engine/core/Scheduler.h"
#include "engine/script/LuaEngine.h"

void MainThread::start() {
    engine::Scheduler::shared().scheduleUpdate(this, 0, [this](float seconds) { update(seconds); });
}

void MainThread::stop() {
    engine::Scheduler::shared().unscheduleUpdate(this);
}

void MainThread::pushCommand(std::string command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
}

void MainThread::update(float) {
    if (isSuspended_) return;
    while (const std::optional<std::string> command = takeCommand()) {
        if (engine::LuaEngine::shared().executeString(*command) != 0) {
            std::puts("warning:MainThread execute command error.");
        }
    }
}

std::optional<std::string> MainThread::takeCommand() {
    // The lock covers only the removal. The text runs after it is released, so a script may itself
    // push a command without deadlocking on the mutex.
    const std::lock_guard lock(mutex_);
    if (commands_.empty()) return std::nullopt;
    std::string command = std::move(commands_.front());
    commands_.pop_front();
    return command;
}
