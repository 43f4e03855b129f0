#include "engine/script/bridge/State.h"

#include <cstdlib>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/script/bridge/Call.h"
#include "engine/script/bridge/Libraries.h"

namespace engine::script {
namespace {

lua_State* newLuaState() {
    lua_State* lua = luaL_newstate();
    if (lua) return lua;
    logLine("[LUA ERROR] no memory for a Lua state");
    std::abort();
}

bool failRunningCall(const char* assertion) {
    Call* call = Call::running();
    if (call) call->fail(format("ASSERT FAILED ON LUA EXECUTE: %s", assertion));
    return call != nullptr;
}

}  // namespace

State::State(bool worker) : lua(newLuaState()), isWorker(worker), classes(*this), objects(*this) {
    setAssertionHandler(failRunningCall);
    lua_pushcfunction(lua, reportLuaError);
    errorReporter_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void State::pushClosure(lua_CFunction function, int upvalues) {
    lua_pushlightuserdata(lua, this);
    lua_insert(lua, -1 - upvalues);
    lua_pushcclosure(lua, function, upvalues + 1);
}

void State::enter() {
    running_.lock();
    ++depth_;
    if (lua && hasSlotsToFree_) freeSlots();
}

void State::leave() {
    if (depth_ == 1 && lua) {
        holdings.giveBackCollected();
        if (closeRequested) close();
    }
    --depth_;
    running_.unlock();
}

int State::keep(int index) {
    if (hasSlotsToFree_) freeSlots();
    lua_pushvalue(lua, index);
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

void State::letGo(int slot) {
    const std::lock_guard lock(slotsMutex_);
    slotsToFree_.push_back(slot);
    hasSlotsToFree_ = true;
}

void State::freeSlots() {
    const std::lock_guard lock(slotsMutex_);
    for (const int slot : slotsToFree_) luaL_unref(lua, LUA_REGISTRYINDEX, slot);
    slotsToFree_.clear();
    hasSlotsToFree_ = false;
}

void State::close() {
    // The objects go last, so that their destructors find the handlers silent.
    lua_close(std::exchange(lua, nullptr));
    holdings.giveBackAll();
}

std::string_view textAt(lua_State* lua, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return text ? std::string_view(text, length) : luaL_typename(lua, index);
}

void setRawField(lua_State* lua, int table, const char* name) {
    lua_pushstring(lua, name);
    lua_insert(lua, -2);
    lua_rawset(lua, table);
}

}  // namespace engine::script
