#include "framework/lw/base/event/LWEventSystem.h"

#include <cstdio>

namespace {
constexpr std::chrono::microseconds kDelayedEventSpacing(16'700);
}

void LWEventSystem::release() {
    for (const auto& [id, event] : events_) event->clear();
    events_.clear();
    immediate_.clear();
    delayed_.clear();
}

void LWEventSystem::registerEvent(int32_t id, LWEvent::Callback callback) {
    LWEvent& event = lookUp(id);
    if (callback) event.callbacks_.add(std::move(callback));
}

void LWEventSystem::reg(int32_t id, const std::string& name, engine::ScriptHandler handler) {
    lookUp(id).handlers_.add({name, std::move(handler)});
}

void LWEventSystem::regOnce(int32_t id, engine::ScriptHandler handler) {
    lookUp(id, true).handlers_.add({"", std::move(handler)});
}

void LWEventSystem::postEvent(int32_t id, LWEventParameter::Ptr&& parameter) {
    if (!hasEvent(id)) return;
    const std::shared_ptr<LWEvent>& event = events_.at(id);
    event->pending_.push_back(std::move(parameter));
    (event->isDelayed_ ? delayed_ : immediate_).push_back(event);
}

void LWEventSystem::processAllEvent() {
    const engine::Clock::Duration now = engine::Clock::now();
    if (!delayed_.empty() && (!lastDelayedDelivery_ || now - *lastDelayedDelivery_ >= kDelayedEventSpacing)) {
        lastDelayedDelivery_ = now;
        deliverFront(delayed_);
    }
    while (!immediate_.empty()) deliverFront(immediate_);
}

LWEvent& LWEventSystem::lookUp(int32_t id, bool destroysOnce) {
    std::shared_ptr<LWEvent>& event = events_[id];
    if (!event) {
        event = std::make_shared<LWEvent>(id);
    } else if (event->destroysOnce_ != destroysOnce) {
        std::printf("warning:event %x has multiple destroy type!\n", static_cast<unsigned>(id));
    }
    event->destroysOnce_ = destroysOnce;
    return *event;
}

void LWEventSystem::deliverFront(Queue& queue) {
    const std::shared_ptr<LWEvent> event = std::move(queue.front());
    queue.pop_front();
    event->deliver();
}
