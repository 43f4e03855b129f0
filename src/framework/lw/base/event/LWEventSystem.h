#pragma once

#include <map>
#include <optional>

#include "engine/core/Clock.h"
#include "framework/lw/base/event/LWEvent.h"
#include "framework/lw/base/util/Singleton.h"

/// The scripts' events, by id. Posts wait for the next `tick`. A listener may post, register, clear or release during a
/// delivery. GL thread only.
///
/// Every operation that takes an id, but for posting, creates the event, and makes it one that keeps its listeners;
/// only `regOnce` makes it one that drops them all after its next delivery.
class LWEventSystem : public Singleton<LWEventSystem>, public virtual engine::Trackable {
public:
    static LWEventSystem* sharedSystem() { return getInstancePtr(); }

    bool initial() { return true; }
    /// Forgets every event, with its listeners and its waiting posts.
    void release();

    void registerEvent(int32_t id, LWEvent::Callback callback);
    void reg(int32_t id, const std::string& name, engine::ScriptHandler handler);
    void regOnce(int32_t id, engine::ScriptHandler handler);
    /// Removes the first handler of that name.
    void unreg(int32_t id, const std::string& name) { lookUp(id).removeFirstHandler(name); }
    /// Drops the listeners and the waiting posts.
    void clear(int32_t id) { lookUp(id).clear(); }
    void setName(int32_t id, const std::string& name) { lookUp(id).name_ = name; }
    /// Of all the delayed events, one is delivered in a frame.
    void delay(int32_t id, bool delayed) { lookUp(id).isDelayed_ = delayed; }

    bool hasEvent(int32_t id) const { return events_.contains(id); }
    /// Takes the parameter, unless there is no such event.
    void postEvent(int32_t id, LWEventParameter::Ptr&& parameter);
    void post(int32_t id, LWEventParameter::Ptr&& parameter) { postEvent(id, std::move(parameter)); }

    void update(float /*seconds*/) { tick(); }
    void tick() { processAllEvent(); }
    void processAllEvent();

private:
    /// A delivery shares the ownership of its event.
    using Queue = std::deque<std::shared_ptr<LWEvent>>;

    LWEvent& lookUp(int32_t id, bool destroysOnce = false);
    static void deliverFront(Queue& queue);

    std::map<int32_t, std::shared_ptr<LWEvent>> events_;
    Queue immediate_;
    Queue delayed_;
    std::optional<engine::Clock::Duration> lastDelayedDelivery_;
};
