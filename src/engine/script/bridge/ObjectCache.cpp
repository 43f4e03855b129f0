#include "engine/script/bridge/ObjectCache.h"

#include <algorithm>

#include "engine/script/bridge/State.h"

namespace engine::script {

ObjectCache::ObjectCache(State& state) : state_(state) {
    lua_State* lua = state.lua;
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    boxes_ = luaL_ref(lua, LUA_REGISTRYINDEX);

    lua_newtable(lua);
    anchors_ = luaL_ref(lua, LUA_REGISTRYINDEX);

    lua_newtable(lua);
    state.pushClosure(onCollection);
    lua_setfield(lua, -2, "__gc");
    sentinelMetatable_ = luaL_ref(lua, LUA_REGISTRYINDEX);
    awaitCollection(lua);
}

Box& ObjectCache::push(Trackable& object) {
    lua_State* lua = state_.lua;
    const BoundClass& boundClass = state_.classes.ofObject(object);
    // The key is the token: a later object may get this one's address, but not a token that a box still holds.
    lua_rawgeti(lua, LUA_REGISTRYINDEX, boxes_);
    lua_pushlightuserdata(lua, &object.token());
    lua_rawget(lua, -2);
    Box* box = static_cast<Box*>(lua_touserdata(lua, -1));
    if (!box) {
        lua_pop(lua, 1);
        box = &Box::push(lua, boundClass, 0);
        box->object = &object;
        box->counted = dynamic_cast<Object*>(&object);
        lua_pushlightuserdata(lua, &object.token());
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
    } else if (boundClass.depth > box->boundClass->depth) {
        // It was first seen during its construction, or before its class was opened.
        box->boundClass = &boundClass;
        box->applyMetatable(lua, lua_gettop(lua));
    }
    lua_remove(lua, -2);
    return *box;
}

void ObjectCache::anchor(lua_State* lua, int index) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, anchors_);
    lua_pushvalue(lua, index);
    lua_pushboolean(lua, true);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

void ObjectCache::anchorPinned(int index) {
    anchor(state_.lua, index);
}

size_t ObjectCache::timesPinned(const Trackable& object) const {
    return static_cast<size_t>(std::ranges::count_if(pins_, [&](const Box* box) { return box->object == &object; }));
}

void* ObjectCache::addressOf(Trackable& object) {
    addresses_[&object] = &object;
    return &object;
}

Trackable* ObjectCache::atAddress(const void* address) const {
    const auto found = addresses_.find(address);
    return found == addresses_.end() ? nullptr : found->second.get();
}

/// Leaves a userdata that nothing refers to, so that its finalizer runs once in the next cycle of the collector.
void ObjectCache::awaitCollection(lua_State* lua) {
    lua_newuserdata(lua, 0);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, sentinelMetatable_);
    lua_setmetatable(lua, -2);
    lua_pop(lua, 1);
}

int ObjectCache::onCollection(lua_State* lua) {
    State& state = State::of(lua);
    if (!state.lua) return 0;
    state.objects.sweep(lua);
    state.objects.awaitCollection(lua);
    return 0;
}

void ObjectCache::sweep(lua_State* lua) {
    std::erase_if(addresses_, [](const auto& entry) { return !entry.second; });
    lua_rawgeti(lua, LUA_REGISTRYINDEX, anchors_);
    lua_pushnil(lua);
    while (lua_next(lua, -2)) {
        lua_pop(lua, 1);
        if (needsAnchor(*Box::at(lua, -1))) continue;
        lua_pushvalue(lua, -1);
        lua_pushnil(lua);
        lua_rawset(lua, -4);
    }
    lua_pop(lua, 1);
}

bool ObjectCache::needsAnchor(const Box& box) const {
    if (!box.object) return false;
    if (!box.isLocal) return true;
    // Anchored, an object that only its box keeps alive would never go.
    return box.counted ? box.counted->retainCount() > 1 : timesPinned(*box.object) > 0;
}

}  // namespace engine::script
