/*
 * Keeps one list of observers per message id and calls the live targets of a list, in order, when
 * a message with its id is sent. The first add for an id creates its list, and a removal that
 * empties it drops it from the map.
 */
#include "framework/lw/base/net/LWNetEventCenter.h"

#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"

LWNetEventCenter::~LWNetEventCenter() {
    // A sending in progress may still share a list, so releasing it is not enough: emptying it
    // leaves that loop no further observers to call.
    for (const auto& [id, observers] : observers_) observers->clear();
}

void LWNetEventCenter::add(int32_t id, LWNetObserver observer) {
    std::shared_ptr<Observers>& observers = observers_[id];
    if (!observers) observers = std::make_shared<Observers>();
    if (observers->find([&](const LWNetObserver& other) { return other.target.get() == observer.target.get(); })) {
        engine::log("LWNetEventCenter::addObserver same msg: %d", id);
        return;
    }
    observers->add(std::move(observer));
}

void LWNetEventCenter::removeObserver(const engine::Object* target, int32_t id) {
    const auto found = observers_.find(id);
    if (found == observers_.end()) return;
    found->second->removeIf([target](const LWNetObserver& observer) { return observer.target.get() == target; });
    if (found->second->empty()) observers_.erase(found);
}

void LWNetEventCenter::sendEvent(int32_t id, engine::Object* message) {
    const auto found = observers_.find(id);
    if (found == observers_.end()) return;
    const engine::RefPtr keepAlive(message);
    // Keeps the list alive when an observer removes the last entry or purges the centre during the
    // loop.
    const std::shared_ptr<Observers> observers = found->second;
    observers->forEach([message](const LWNetObserver& observer) {
        if (engine::Object* target = observer.target) (target->*observer.selector)(message);
    });
}
