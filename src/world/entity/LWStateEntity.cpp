/*
 * Adds numbered states and per-tick handlers to a walking entity. States live in a map by id, and
 * closing one clears its flag but keeps its handler, so it can be activated again. Leaving the
 * scene ends in dispose.
 */
#include "world/entity/LWStateEntity.h"

#include "engine/core/Log.h"

using engine::ScriptHandler;

bool LWStateEntity::activeStateHandler(int id) {
    // Looked up first, because the subscript below creates a missing state.
    const bool wasKnown = states_.contains(id);
    states_[id].active = true;
    return wasKnown;
}

bool LWStateEntity::executeStateHandler(int id) {
    if (!states_.contains(id)) return false;
    // Set before the call, so that the handler already finds its state active.
    states_[id].active = true;
    states_[id].handler(this);
    return true;
}

bool LWStateEntity::closeStateHandler(int id) {
    if (!states_.contains(id)) return false;
    states_[id].active = false;
    return true;
}

bool LWStateEntity::isHaveState(int id) const {
    return states_.contains(id) && states_.at(id).active;
}

bool LWStateEntity::registerTickHandler(int priority, ScriptHandler handler) {
    // The function alone decides: registering it again with another priority is refused too.
    if (tickHandlers_.find([&](const PriorityTick& entry) { return entry.handler == handler; })) {
        engine::log("LWStateEntity registerTickHandler() exits luaFuncHandler");
        return false;
    }
    tickHandlers_.add({priority, std::move(handler)});
    return true;
}

bool LWStateEntity::unregisterTickHandler(const ScriptHandler& handler) {
    if (tickHandlers_.removeIf([&](const PriorityTick& entry) { return entry.handler == handler; }) > 0) return true;
    engine::log("LWStateEntity unregisterTickHandler() no exits luaFuncHandler");
    return false;
}

void LWStateEntity::tick(int milliseconds) {
    // The walk goes first, so the handlers see this tick's position.
    LWMoveEntity::tick(milliseconds);
    tickHandlers_.forEach([this](const PriorityTick& entry) { entry.handler(this); });
}

void LWStateEntity::onExit() {
    LWMoveEntity::onExit();
    dispose();
}
