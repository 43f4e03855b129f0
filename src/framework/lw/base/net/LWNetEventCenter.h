#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/StableList.h"
#include "framework/lw/base/util/Singleton.h"

struct LWNetObserver {
    using Selector = void (engine::Object::*)(engine::Object* message);

    engine::WeakPtr<engine::Object> target;
    Selector selector = nullptr;
};

/// Passes decoded messages to their native observers, which it does not keep alive. An observer may add and remove
/// observers, or purge the centre. GL thread only.
class LWNetEventCenter : public Singleton<LWNetEventCenter> {
public:
    static LWNetEventCenter* sharedPriorityNotificationCenter() { return getInstancePtr(); }
    static void purgePriorityNotificationCenter() { releaseInstance(); }
    ~LWNetEventCenter();

    /// A target observes an id once; a second attempt is logged.
    template <class Target>
    void addObserver(int32_t id, Target* target, void (Target::*selector)(engine::Object*)) {
        add(id, {target, static_cast<LWNetObserver::Selector>(selector)});
    }
    /// Scripts cannot observe single ids: this does nothing.
    void addObserver(int32_t /*id*/, int /*handler*/) {}
    void removeObserver(const engine::Object* target, int32_t id);

    /// In the order the observers were added.
    void sendEvent(int32_t id, engine::Object* message);

private:
    using Observers = engine::StableList<LWNetObserver>;

    void add(int32_t id, LWNetObserver observer);

    /// A sending shares the ownership of its list.
    std::map<int32_t, std::shared_ptr<Observers>> observers_;
};
