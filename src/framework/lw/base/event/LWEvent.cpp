#include "framework/lw/base/event/LWEvent.h"

void LWEvent::removeFirstHandler(const std::string& name) {
    const NamedHandler* first = handlers_.find([&name](const NamedHandler& entry) { return entry.name == name; });
    handlers_.removeIf([first](const NamedHandler& entry) { return &entry == first; });
}

void LWEvent::dropListeners() {
    handlers_.clear();
    callbacks_.clear();
}

void LWEvent::clear() {
    dropListeners();
    pending_.clear();
}

void LWEvent::deliver() {
    if (pending_.empty()) return;
    while (!pending_.empty()) {
        const LWEventParameter::Ptr parameter = std::move(pending_.front());
        pending_.pop_front();
        callbacks_.forEach([&](const Callback& callback) { callback(this, parameter.get()); });
        handlers_.forEach([&](const NamedHandler& entry) {
            entry.handler(engine::AsLightUserdata{this}, engine::AsLightUserdata{parameter.get()});
        });
    }
    if (destroysOnce_) dropListeners();
}
