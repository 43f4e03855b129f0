#include "framework/lw/base/event/EventSet.h"

namespace eng {

std::shared_ptr<Event> EventSet::find(std::string_view name) const {
    for (const std::shared_ptr<Event>& event : events_) {
        if (event->IsMatch(name)) return event;
    }
    return nullptr;
}

Event* EventSet::GetEvent(std::string_view name, bool create) {
    Event* const known = find(name).get();
    return known || !create ? known : events_.emplace_back(std::make_shared<Event>(name)).get();
}

void EventSet::ClearEvent() {
    for (const std::shared_ptr<Event>& event : events_) event->UnsubcribeAll();
    events_.clear();
}

bool EventSet::SubscribeEvent(std::string_view name, SubscriberSlot slot) {
    GetEvent(name, true)->Subcribe(std::move(slot));
    return true;
}

bool EventSet::UnSubscribeEvent(std::string_view name, const SubscriberSlot& slot) {
    GetEvent(name, true)->Unsubcribe(slot);
    return true;
}

bool EventSet::FireEvent(std::string_view name, EventArgs& args) {
    const uint32_t before = args.handled;
    if (const std::shared_ptr<Event> event = find(name)) event->Fire(args);
    return args.handled != before;
}

bool EventSet::FireMutualEvent(std::string_view name, EventArgs& args) {
    const std::shared_ptr<Event> event = find(name);
    return !event || event->FireMutual(args);
}

}  // namespace eng

LWGameEventSet* LWGameEventSet::shareEventManager() {
    static LWGameEventSet instance;
    return &instance;
}
