#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Trackable.h"
#include "framework/lw/base/util/Singleton.h"

/// How workers answer: Lua texts, pushed from any thread, that run in the main Lua state once a frame.
class MainThread : public IManager<MainThread>, public virtual engine::Trackable {
public:
    int init() { return 0; }
    void release() {}

    /// GL thread only. While it is stopped or suspended, texts wait.
    void start();
    void stop();
    void restart() {}

    void suspend() { isSuspended_ = true; }
    void resume() { isSuspended_ = false; }

    void pushCommand(std::string command);
    /// Runs every text, also those that are pushed meanwhile.
    void update(float seconds);

private:
    std::optional<std::string> takeCommand();

    std::mutex mutex_;
    std::deque<std::string> commands_;
    std::atomic<bool> isSuspended_ = false;
};
