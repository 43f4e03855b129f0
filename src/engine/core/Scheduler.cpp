/*
 * Runs per-frame updates, timers and posted tasks. Entries live in two stable lists, and
 * `byOwner_` indexes the uncancelled ones by owner address. Cancelling takes an entry out of the
 * index at once but only marks it in its list; `dropCancelled` removes it after the walks, so a
 * callback may cancel the very entry it runs from. Posted tasks sit in a separate queue under its
 * own mutex, the only part that other threads change.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Immortal.h"

namespace engine {
namespace {

/// Frame times are rounded to microseconds, so nine frames of 1/30 s add up to slightly less than 0.3 s.
constexpr double kTimerTolerance = 1e-4;

}  // namespace

Scheduler& Scheduler::shared() {
    return immortal<Scheduler>();
}

void Scheduler::scheduleUpdate(const Trackable* owner, int priority, Callback callback, bool paused) {
    if (!owner || hasUpdate(owner)) return;
    add(updates_, {.callback = {owner, std::move(callback)}, .address = owner, .paused = paused}, priority);
}

void Scheduler::unscheduleUpdate(const Trackable* owner) {
    cancel(find(owner, false, {}));
}

bool Scheduler::hasUpdate(const Trackable* owner) const {
    return find(owner, false, {}) != nullptr;
}

void Scheduler::scheduleTimer(const Trackable* owner, std::string_view name, Callback callback, TimerOptions options) {
    // Comes before the check below, so asking for zero calls still removes an existing timer of
    // that name.
    unscheduleTimer(owner, name);
    if (!owner || options.calls == 0) return;
    Entry timer{.callback = {owner, std::move(callback)},
                .address = owner,
                .paused = options.paused,
                .isTimer = true,
                .name = std::string(name),
                .options = options};
    add(timers_, std::move(timer), 0);
}

void Scheduler::unscheduleTimer(const Trackable* owner, std::string_view name) {
    cancel(find(owner, true, name));
}

bool Scheduler::hasTimer(const Trackable* owner, std::string_view name) const {
    return find(owner, true, name) != nullptr;
}

void Scheduler::unscheduleAll(const Trackable* owner) {
    // `cancel` erases from the index and invalidates the iterator, so each turn looks the owner up
    // afresh.
    for (auto found = byOwner_.find(owner); found != byOwner_.end(); found = byOwner_.find(owner)) {
        cancel(found->second);
    }
}

void Scheduler::clear() {
    while (!byOwner_.empty()) cancel(byOwner_.begin()->second);
    dropCancelled();
    while (takePostedTask()) continue;
}

void Scheduler::post(Task task) {
    if (!task) return;
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Scheduler::runOnOwnThread(Task task) {
    post(std::move(task));
    if (isOwnThread()) runPostedTasks();
}

void Scheduler::update(float seconds) {
    ++pass_;
    updates_.forEach([&](Entry& entry) {
        // An earlier callback in this pass may have cancelled or paused the entry, so this is
        // checked right before each call.
        if (isDue(entry)) entry.callback(seconds);
    });
    timers_.forEach([&](Entry& timer) {
        if (isDue(timer)) advanceTimer(timer, seconds);
    });
    dropCancelled();
    runPostedTasks();
}

Scheduler::Entry* Scheduler::find(const Trackable* owner, bool isTimer, std::string_view name) const {
    for (auto [at, end] = byOwner_.equal_range(owner); at != end; ++at) {
        Entry& entry = *at->second;
        // An entry without an owner belonged to an earlier object at the same address.
        if (entry.callback.owner() && entry.isTimer == isTimer && entry.name == name) return &entry;
    }
    return nullptr;
}

void Scheduler::add(StableList<Entry>& list, Entry entry, int priority) {
    // The list alone would not hold back every new entry: a timer scheduled by an update in pass 5
    // goes straight into `timers_`, which is not being walked yet. Its first pass of 6 makes it
    // wait.
    entry.firstPass = pass_ + 1;
    Entry& added = list.add(std::move(entry), priority);
    byOwner_.emplace(added.address, &added);
}

void Scheduler::cancel(Entry* entry) {
    if (!entry || entry->cancelled) return;
    entry->cancelled = hasCancelled_ = true;
    // An owner can have several entries under its address, so the search goes on to this exact
    // one. It needs no end check, because an entry stays indexed until it is cancelled.
    auto at = byOwner_.equal_range(entry->address).first;
    while (at->second != entry) ++at;
    byOwner_.erase(at);
}

void Scheduler::setPaused(const Trackable* owner, bool paused) {
    for (auto [at, end] = byOwner_.equal_range(owner); at != end; ++at) at->second->paused = paused;
}

bool Scheduler::isDue(Entry& entry) {
    // Nothing reports an owner's death to the scheduler; its entries are found and cancelled here
    // when their turn comes.
    if (!entry.callback.owner()) cancel(&entry);
    return !entry.cancelled && !entry.paused && entry.firstPass <= pass_;
}

void Scheduler::advanceTimer(Entry& timer, float seconds) {
    TimerOptions& options = timer.options;
    timer.elapsed += seconds;
    // A timer fires at most once a pass, however long the frame was. With a delay of 1 and an
    // interval of 0.5, the first call waits for 1 s and later ones for 0.5 s, since the delay is
    // cleared below.
    if (timer.elapsed + kTimerTolerance < (options.delay > 0 ? options.delay : options.interval)) return;
    options.delay = 0;
    // Before the call, so that the callback can schedule the same name again.
    if (options.calls != TimerOptions::kForever && --options.calls == 0) cancel(&timer);
    // The callback gets the time that really passed, and the excess is not carried over: at an
    // interval of 0.5 with frames of 0.2 s, it receives 0.6 and counting restarts from 0.
    timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0)));
}

void Scheduler::dropCancelled() {
    if (!std::exchange(hasCancelled_, false)) return;
    for (StableList<Entry>* list : {&updates_, &timers_}) {
        list->removeIf([](const Entry& entry) { return entry.cancelled; });
    }
}

void Scheduler::runPostedTasks() {
    // Only as many as wait now: a task that posts itself again must not hold up the frame.
    size_t waiting = 0;
    {
        const std::lock_guard lock(postedMutex_);
        waiting = posted_.size();
    }
    for (; waiting > 0; --waiting) {
        // The task runs with the mutex released, so it may post. It may also empty the queue
        // through `clear` or `runOnOwnThread`, in which case the remaining turns get an empty task
        // and do nothing.
        if (const Task task = takePostedTask()) task();
    }
}

Scheduler::Task Scheduler::takePostedTask() {
    const std::lock_guard lock(postedMutex_);
    if (posted_.empty()) return {};
    Task task = std::move(posted_.front());
    posted_.pop_front();
    return task;
}

}  // namespace engine
