/*
 * Carries a Lua state from its creation to its closing. Native code brackets its work with `enter`
 * and `leave`, which hold a recursive mutex between them and so must pair up on one thread. Work
 * that has to wait is done there: slots let go elsewhere are freed on entry, while collected
 * holdings and a requested close wait for the outermost exit.
 */
#include "engine/script/bridge/State.h"

#include <luajit.h>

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

thread_local State* enteredState = nullptr;

/// How often a worker's script looks whether it is interrupted.
constexpr int kStepsBetweenChecks = 1000;
/// The address is the registry's key of the bridge's state.
constexpr char kStateKey = 0;

bool failRunningCall(const char* assertion) {
    Call* call = Call::running();
    if (call) call->fail(format("ASSERT FAILED ON LUA EXECUTE: %s", assertion));
    return call != nullptr;
}

}  // namespace

// `lua` must be declared before `objects`, whose constructor already builds its tables in the new
// state.
State::State(bool worker) : lua(newLuaState()), isWorker(worker), classes(*this), objects(*this) {
    setAssertionHandler(failRunningCall);
    lua_pushcfunction(lua, reportLuaError);
    errorReporter_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void State::watchForInterruption() {
    // Compiled code runs past every hook. Opening the library "jit" turns the compiler on.
    luaJIT_setmode(lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    // A hook is no closure and has no upvalue to find the state by, so the registry holds it.
    lua_pushlightuserdata(lua, const_cast<char*>(&kStateKey));
    lua_pushlightuserdata(lua, this);
    lua_rawset(lua, LUA_REGISTRYINDEX);
    lua_sethook(lua, failWhenInterrupted, LUA_MASKCOUNT, kStepsBetweenChecks);
}

void State::failWhenInterrupted(lua_State* running, lua_Debug*) {
    lua_pushlightuserdata(running, const_cast<char*>(&kStateKey));
    lua_rawget(running, LUA_REGISTRYINDEX);
    const auto* state = static_cast<const State*>(lua_touserdata(running, -1));
    lua_pop(running, 1);
    if (!state || !state->isInterrupted_) return;
    // At every step from now on, so that a script that catches the error fails again at once.
    lua_sethook(running, failWhenInterrupted, LUA_MASKCOUNT, 1);
    luaL_error(running, "the script is interrupted: the process is ending");
}

void State::pushClosure(lua_CFunction function, int upvalues) {
    lua_pushlightuserdata(lua, this);
    // Moves the state below the other upvalues, since `of` reads the first: `a b state` becomes
    // `state a b`.
    lua_insert(lua, -1 - upvalues);
    lua_pushcclosure(lua, function, upvalues + 1);
}

State* State::enter() {
    running_.lock();
    ++depth_;
    if (lua && hasSlotsToFree_) freeSlots();
    return std::exchange(enteredState, this);
}

void State::leave(State* outer) {
    // The depth stays at 1 during this work, so an `enter` made meanwhile counts 2 and its `leave`
    // does not start the work again.
    if (depth_ == 1 && lua) {
        holdings.giveBackCollected();
        if (closeRequested) close();
    }
    enteredState = outer;
    --depth_;
    running_.unlock();
}

State* State::entered() {
    return enteredState;
}

int State::keep(int index) {
    // Freed first, so that the new reference can reuse one of those slots.
    if (hasSlotsToFree_) freeSlots();
    lua_pushvalue(lua, index);
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

void State::letGo(int slot) {
    // Takes only the mutex of the list, so the caller need not wait until a running script ends.
    const std::lock_guard lock(slotsMutex_);
    slotsToFree_.push_back(slot);
    hasSlotsToFree_ = true;
}

void State::freeSlots() {
    const std::lock_guard lock(slotsMutex_);
    for (const int slot : slotsToFree_) luaL_unref(lua, LUA_REGISTRYINDEX, slot);
    slotsToFree_.clear();
    // Cleared under the lock; otherwise a slot added in between could lose its mark and stay
    // unfreed until the next one.
    hasSlotsToFree_ = false;
}

void State::close() {
    // The objects go last, so that their destructors find the handlers silent.
    lua_sethook(lua, nullptr, 0, 0);
    // `lua` is null before the finalizers run, by which `ObjectCache::onCollection` knows to leave
    // no new sentinel in a closing state.
    lua_close(std::exchange(lua, nullptr));
    holdings.giveBackAll();
}

std::string_view textAt(lua_State* lua, int index) {
    size_t length = 0;
    // Turns a number on the stack into a string in place, so this must not be used on a key during
    // `lua_next`.
    const char* text = lua_tolstring(lua, index, &length);
    return text ? std::string_view(text, length) : luaL_typename(lua, index);
}

void setRawField(lua_State* lua, int table, const char* name) {
    lua_pushstring(lua, name);
    // Puts the name below the value, as `lua_rawset` expects. The extra entry shifts relative
    // places, hence the absolute `table`.
    lua_insert(lua, -2);
    lua_rawset(lua, table);
}

}  // namespace engine::script
