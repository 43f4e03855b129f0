/*
 * Puts single C++ values on the stack of whichever Lua thread `state.lua` names at the moment.
 * Null pointers and null objects become nil. Objects go through the state's cache, which finds the
 * box an object already has, while plain values get room in a new box.
 */
#include "engine/script/bridge/Push.h"

#include "engine/script/bridge/State.h"

namespace engine::script {

void pushNil(State& state) {
    lua_pushnil(state.lua);
}

void pushBoolean(State& state, bool value) {
    lua_pushboolean(state.lua, value);
}

void pushNumber(State& state, double value) {
    lua_pushnumber(state.lua, value);
}

void pushText(State& state, std::string_view text) {
    // An empty view may carry a null `data()`, so a literal takes its place.
    lua_pushlstring(state.lua, text.empty() ? "" : text.data(), text.size());
}

void pushPointer(State& state, const void* pointer) {
    pointer ? lua_pushlightuserdata(state.lua, const_cast<void*>(pointer)) : lua_pushnil(state.lua);
}

void pushObject(State& state, const Trackable* object) {
    object ? static_cast<void>(state.objects.push(const_cast<Trackable&>(*object))) : lua_pushnil(state.lua);
}

void pushLightObject(State& state, const Trackable* object) {
    pushPointer(state, object ? state.objects.addressOf(const_cast<Trackable&>(*object)) : nullptr);
}

void pushTable(State& state) {
    lua_newtable(state.lua);
}

void storeInTable(State& state) {
    // With the value at -1 and its key at -2, the table is at -3.
    lua_rawset(state.lua, -3);
}

void* pushValueStorage(State& state, const std::type_info& type, size_t size, Destructor destructor) {
    Box& box = Box::push(state.lua, state.classes.ofValue(type), size);
    box.valueType = &type;
    box.destructor = destructor;
    // The value starts right behind the box's own fields, in the `size` extra bytes asked for
    // above.
    return box.value = &box + 1;
}

}  // namespace engine::script
