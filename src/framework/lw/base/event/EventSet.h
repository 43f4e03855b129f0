#pragma once

#include <vector>

#include "framework/lw/base/event/Event.h"

namespace eng {

/// Events by name. A subscriber may clear or destroy the set; the subscribers after it are then not called.
class EventSet : public virtual engine::Trackable {
public:
    EventSet() = default;
    EventSet(const EventSet&) = delete;
    EventSet& operator=(const EventSet&) = delete;
    ~EventSet() override { EventSet::ClearEvent(); }

    /// Null when there is none and none is to be created.
    Event* GetEvent(std::string_view name, bool create = false);

    virtual void ClearEvent();
    /// Both create the event when needed, and give true.
    virtual bool SubscribeEvent(std::string_view name, SubscriberSlot slot);
    virtual bool UnSubscribeEvent(std::string_view name, const SubscriberSlot& slot);
    /// Whether a subscriber changed the handled marker.
    virtual bool FireEvent(std::string_view name, EventArgs& args);
    /// False when a subscriber answered false.
    virtual bool FireMutualEvent(std::string_view name, EventArgs& args);

private:
    /// A firing shares the ownership of its event.
    std::shared_ptr<Event> find(std::string_view name) const;

    std::vector<std::shared_ptr<Event>> events_;
};

}  // namespace eng

/// The event set of the whole process.
class LWGameEventSet : public eng::EventSet {
public:
    static LWGameEventSet* shareEventManager();

    bool QueryEvent(std::string_view name, eng::EventArgs& args) { return FireMutualEvent(name, args); }
};
