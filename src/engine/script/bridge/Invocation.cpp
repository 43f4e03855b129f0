/*
 * Lets native code call into Lua. One of the push methods leaves a function on the stack, the
 * arguments go on top, and `run` makes the protected call that `attempt`, `call` and `apply`
 * share. Callers must check the push before they call.
 */
#include "engine/script/bridge/Invocation.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/script/bridge/Libraries.h"
#include "engine/script/bridge/State.h"

namespace engine::script {
namespace {

/// LuaJIT does not watch the native stack, which scripts and native code that keep calling each other would overrun.
constexpr int kMaxNesting = 100;

}  // namespace

Invocation::Invocation(std::shared_ptr<State> state) : state_(std::move(state)) {
    outerState_ = state_->enter();
    if (isOpen()) top_ = lua_gettop(state_->lua);
}

// The stack is cut back while the state is still entered; this also removes whatever a failed push
// or call left behind.
Invocation::~Invocation() {
    if (isOpen()) lua_settop(state_->lua, top_);
    state_->leave(outerState_);
}

bool Invocation::isOpen() const {
    return state_->lua != nullptr;
}

bool Invocation::pushFunction(int slot) {
    if (isOpen()) lua_rawgeti(state_->lua, LUA_REGISTRYINDEX, slot);
    return isOpen();
}

bool Invocation::pushGlobalFunction(std::string_view name) {
    if (!isOpen()) return false;
    pushText(*state_, name);
    // Raw, so that a metatable on the globals cannot run script code outside a protected call.
    lua_rawget(state_->lua, LUA_GLOBALSINDEX);
    if (lua_isfunction(state_->lua, -1)) return true;
    logLine("[LUA ERROR] '" + std::string(name) + "' is not a global function");
    return false;
}

int Invocation::pushChunk(std::string_view chunk, const std::string& name) {
    if (!isOpen()) return LUA_ERRRUN;
    const int status = luaL_loadbuffer(state_->lua, chunk.data(), chunk.size(), name.c_str());
    if (status != 0) report(textAt(state_->lua, -1));
    return status;
}

int Invocation::apply(std::span<const Argument> arguments) {
    const int count = static_cast<int>(arguments.size());
    // One slot more than the arguments, for the reporter that `run` adds.
    if (!lua_checkstack(state_->lua, count + 1)) return kFailed;
    for (const Argument& argument : arguments) std::visit([this](auto value) { push(*state_, value); }, argument);
    return run(count) == 0 ? result() : kFailed;
}

int Invocation::run(int argumentCount) {
    lua_State* lua = state_->lua;
    if (state_->depth() > kMaxNesting) {
        logLine("[LUA ERROR] calls between scripts and native code are nested too deeply");
        return LUA_ERRRUN;
    }
    // With two arguments and the top at 7, the function is at 5. The reporter is inserted there
    // and moves it to 6, where the result ends up.
    const int function = lua_gettop(lua) - argumentCount;
    state_->pushErrorReporter();
    lua_insert(lua, function);
    const int status = lua_pcall(lua, argumentCount, 1, function);
    // The reporter leaves nil; it does not get to run when Lua is out of memory or of stack.
    if (status != 0 && !lua_isnil(lua, -1)) logLine("[LUA ERROR] " + std::string(textAt(lua, -1)));
    return status;
}

void Invocation::report(std::string_view message) {
    if (!isOpen()) return;
    // Here the reporter is the function called, with another one as its handler.
    state_->pushErrorReporter();
    pushText(*state_, message);
    run(1);
}

void Invocation::popIntoGlobal(std::string_view name) {
    pushText(*state_, name);
    // `lua_rawset` wants the name below the value, which the caller left on top.
    lua_insert(state_->lua, -2);
    lua_rawset(state_->lua, LUA_GLOBALSINDEX);
}

int Invocation::result() const {
    switch (lua_type(state_->lua, -1)) {
        // 2.9 gives 2, but the string "2" gives 0, as only the actual type counts.
        case LUA_TNUMBER: return truncate(lua_tonumber(state_->lua, -1));
        case LUA_TBOOLEAN: return lua_toboolean(state_->lua, -1);
        default: return 0;
    }
}

}  // namespace engine::script
