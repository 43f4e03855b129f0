#pragma once

#include <map>

#include "engine/core/StableList.h"
#include "world/entity/LWMoveEntity.h"

/// A moving entity with numbered states and handlers that run every tick; the hero is one. All its handlers receive
/// the entity. It is disposed when it leaves the scene.
class LWStateEntity : public LWMoveEntity {
public:
    struct PriorityTick {
        int priority = 0;
        engine::ScriptHandler handler;
    };

    static bool SortTickByPriority(const PriorityTick& a, const PriorityTick& b) { return a.priority < b.priority; }

    static LWStateEntity* create() { return engine::create<LWStateEntity>(); }

    // The operations on a state say whether it was known.

    void registerStateHandler(int id, engine::ScriptHandler handler) { states_[id].handler = std::move(handler); }
    /// An unknown state is created, too.
    bool activeStateHandler(int id);
    /// Activates the state and runs its handler.
    bool executeStateHandler(int id);
    bool closeStateHandler(int id);
    /// Whether it is active.
    bool isHaveState(int id) const;

    /// They run after the walk, in the order they were registered, whatever their priority. One that is registered
    /// meanwhile waits for the next tick. False, with a log line, for a function that is, or is not, in the list.
    bool registerTickHandler(int priority, engine::ScriptHandler handler);
    bool unregisterTickHandler(const engine::ScriptHandler& handler);

    void tick(int milliseconds) override;
    void onExit() override;

private:
    struct EntityState {
        bool active = false;
        engine::ScriptHandler handler;
    };

    std::map<int, EntityState> states_;
    engine::StableList<PriorityTick> tickHandlers_;
};
