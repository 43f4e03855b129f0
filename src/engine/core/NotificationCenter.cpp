/*
 * Keeps named callbacks in a list that tolerates changes while it is walked, so an observer may
 * add or remove observers during a post.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/Immortal.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    return immortal<NotificationCenter>();
}

void NotificationCenter::addObserver(const Trackable* owner, std::string_view name, Callback callback) {
    // A dead owner reads as null, so asking for null matches exactly those entries.
    removeAllObservers(nullptr);  // those whose owners are gone
    // Adding the same name again replaces the callback and moves it to the end of the order.
    removeObserver(owner, name);
    observers_.add({std::string(name), {owner, std::move(callback)}});
}

void NotificationCenter::removeObserver(const Trackable* owner, std::string_view name) {
    observers_.removeIf(
        [&](const Observer& observer) { return observer.callback.owner() == owner && observer.name == name; });
}

void NotificationCenter::removeAllObservers(const Trackable* owner) {
    observers_.removeIf([&](const Observer& observer) { return observer.callback.owner() == owner; });
}

void NotificationCenter::post(std::string_view name, Object* payload) {
    // An observer may drop the last other reference to the payload while later ones still need it.
    const RefPtr keepAlive(payload);
    observers_.forEach([&](const Observer& observer) {
        if (observer.name == name) observer.callback(payload);
    });
}

}  // namespace engine
