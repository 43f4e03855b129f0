#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/core/OwnedCallback.h"
#include "engine/core/StableList.h"

namespace engine {

struct TimerOptions {
    static constexpr unsigned kForever = ~0u;

    /// Seconds between calls; 0 is every frame.
    float interval = 0;
    /// How many calls in all.
    unsigned calls = kForever;
    /// Seconds before the first call; 0 is one interval.
    float delay = 0;
    bool paused = false;
};

/// Calls back once a frame: first the updates, by priority and then in the order they were scheduled, then the timers,
/// then the work posted by other threads. A callback may schedule and unschedule anything; what it schedules starts
/// with the next frame.
///
/// Callbacks die with their owner, and do not keep it alive between calls: capture a `RefPtr` for that.
/// Only `post`, `runOnOwnThread` and `isOwnThread` may be called from other threads.
class Scheduler {
public:
    /// Receives the seconds since its previous call.
    using Callback = std::function<void(float seconds)>;
    using Task = std::function<void()>;

    static Scheduler& shared();

    /// An owner has one update: asking again while it is scheduled changes nothing. Lower priorities run first.
    void scheduleUpdate(const Trackable* owner, int priority, Callback callback, bool paused = false);
    void unscheduleUpdate(const Trackable* owner);
    bool hasUpdate(const Trackable* owner) const;

    /// Replaces the owner's timer of that name.
    void scheduleTimer(const Trackable* owner, std::string_view name, Callback callback, TimerOptions options = {});
    void unscheduleTimer(const Trackable* owner, std::string_view name);
    bool hasTimer(const Trackable* owner, std::string_view name) const;

    void unscheduleAll(const Trackable* owner);
    /// Drops every update, timer and posted task.
    void clear();

    void pause(const Trackable* owner) { setPaused(owner, true); }
    void resume(const Trackable* owner) { setPaused(owner, false); }

    /// Runs the task at the end of the next pass. Tasks run in the order they were posted.
    void post(Task task);
    /// At once on the scheduler's thread, after whatever was posted before; posted from any other.
    void runOnOwnThread(Task task);

    /// Makes the calling thread, the GL thread, the scheduler's own.
    void adoptThread() { thread_ = std::this_thread::get_id(); }
    bool isOwnThread() const { return thread_.load() == std::this_thread::get_id(); }

    /// One pass.
    void update(float seconds);

private:
    struct Entry {
        OwnedCallback<float> callback;
        const Trackable* address = nullptr;  // the owner's, kept after its death to find the entry in the index
        bool paused = false;
        bool cancelled = false;
        bool isTimer = false;
        std::string name = {};
        TimerOptions options = {};
        double elapsed = 0;
        uint64_t firstPass = 0;
    };

    Entry* find(const Trackable* owner, bool isTimer, std::string_view name) const;
    void add(StableList<Entry>& list, Entry entry, int priority);
    void cancel(Entry* entry);
    void setPaused(const Trackable* owner, bool paused);
    bool isDue(Entry& entry);
    void advanceTimer(Entry& timer, float seconds);
    void dropCancelled();
    void runPostedTasks();
    Task takePostedTask();

    StableList<Entry> updates_;
    StableList<Entry> timers_;
    std::unordered_multimap<const Trackable*, Entry*> byOwner_;
    uint64_t pass_ = 0;
    bool hasCancelled_ = false;

    std::atomic<std::thread::id> thread_;
    std::mutex postedMutex_;
    std::deque<Task> posted_;
};

}  // namespace engine
