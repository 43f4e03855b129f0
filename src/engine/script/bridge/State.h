#pragma once

#include <atomic>
#include <lua.hpp>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/script/bridge/ClassRegistry.h"
#include "engine/script/bridge/Holdings.h"
#include "engine/script/bridge/ObjectCache.h"

namespace engine::script {

class Call;

/// A Lua state and what the bridge knows about it. Handlers share it, so it outlives the closing of the Lua state.
class State : public std::enable_shared_from_this<State> {
public:
    explicit State(bool worker);
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// The state of a C function that was pushed with `pushClosure`.
    static State& of(lua_State* running) { return *static_cast<State*>(lua_touserdata(running, lua_upvalueindex(1))); }
    /// The values on top of the stack become the function's upvalues from the second on.
    void pushClosure(lua_CFunction function, int upvalues = 0);

    /// Bracket each `Invocation`. What must not happen under a running script happens when the outermost one leaves.
    /// `enter` gives the state that the thread had entered before, which `leave` is given back.
    State* enter();
    void leave(State* outer);
    int depth() const { return depth_; }
    /// The state that the calling thread entered last and has not left, if any.
    static State* entered();

    /// Keeps the value at that place of the stack in a slot of the registry.
    int keep(int index);
    /// From any thread; the slot is freed when the state is next entered.
    void letGo(int slot);

    void pushErrorReporter() { lua_rawgeti(lua, LUA_REGISTRYINDEX, errorReporter_); }

    /// For a worker's state, once its libraries are open: makes `interrupt` work. Only the interpreter watches for
    /// it, so the state compiles no code.
    void watchForInterruption();
    /// From any thread: the script that runs fails within its next steps, and so does every script after it.
    void interrupt() { isInterrupted_ = true; }

    /// The coroutine that is calling native code, else the main one. Null once closed.
    lua_State* lua = nullptr;
    /// The innermost call of a script into native code, while one runs. A field of the state rather than of the thread,
    /// so that a call does not pay for a thread-local variable of a shared library.
    Call* runningCall = nullptr;
    const bool isWorker = false;
    bool closeRequested = false;

    ClassRegistry classes;
    ObjectCache objects;
    Holdings holdings;

private:
    static void failWhenInterrupted(lua_State* running, lua_Debug* step);
    void freeSlots();
    void close();

    std::recursive_mutex running_;
    int depth_ = 0;
    int errorReporter_ = LUA_NOREF;

    std::mutex slotsMutex_;
    std::vector<int> slotsToFree_;
    std::atomic<bool> hasSlotsToFree_ = false;
    std::atomic<bool> isInterrupted_ = false;
};

/// A string or a number as text, valid while it stays on the stack; the name of the type for anything else.
std::string_view textAt(lua_State* lua, int index);

/// Pops a value into a field of the table at that absolute place, past any metamethod.
void setRawField(lua_State* lua, int table, const char* name);

}  // namespace engine::script
