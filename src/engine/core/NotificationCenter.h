#pragma once

#include <string>
#include <string_view>

#include "engine/core/OwnedCallback.h"
#include "engine/core/StableList.h"

namespace engine {

/// Posted when the GL context has been lost and everything has been rebuilt in a new one.
inline constexpr char kEventComeToForeground[] = "event_come_to_foreground";
inline constexpr char kEventComeToBackground[] = "event_come_to_background";

/// Delivers named notifications at once, in the order the observers were added. GL thread only.
class NotificationCenter {
public:
    using Callback = std::function<void(Object* payload)>;

    static NotificationCenter& shared();

    /// Observes until removed or until the owner is destroyed. An owner has one callback for each name.
    void addObserver(const Trackable* owner, std::string_view name, Callback callback);
    void removeObserver(const Trackable* owner, std::string_view name);
    void removeAllObservers(const Trackable* owner);
    void clear() { observers_.clear(); }

    void post(std::string_view name, Object* payload = nullptr);

private:
    struct Observer {
        std::string name;
        OwnedCallback<Object*> callback;
    };

    StableList<Observer> observers_;
};

}  // namespace engine
