#include "engine/script/bridge/Libraries.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/script/bridge/State.h"

// Where these functions can raise a Lua error, they have no local that needs a destructor.
namespace engine::script {
namespace {

constexpr std::string_view kScriptSuffix = ".lua";

/// Workers name tables, functions and userdata by their type alone.
void pushPlainText(lua_State* lua, int index) {
    if (lua_isboolean(lua, index)) {
        lua_pushstring(lua, lua_toboolean(lua, index) ? "true" : "false");
    } else if (lua_isstring(lua, index)) {
        lua_pushvalue(lua, index);
    } else {
        lua_pushstring(lua, lua_islightuserdata(lua, index) ? "lightuserdata" : luaL_typename(lua, index));
    }
}

int printToLog(lua_State* lua) {
    constexpr int kToString = lua_upvalueindex(2);
    const bool isWorker = State::of(lua).isWorker;
    const int count = lua_gettop(lua);
    lua_pushstring(lua, isWorker ? "[LUA-print] " : "");
    for (int index = 1; index <= count; ++index) {
        lua_pushstring(lua, index > 1 ? "\t" : "");
        if (isWorker) {
            pushPlainText(lua, index);
        } else {
            lua_pushvalue(lua, kToString);
            lua_pushvalue(lua, index);
            lua_call(lua, 1, 1);
        }
        lua_concat(lua, 3);
    }
    logLine(textAt(lua, -1));
    return 0;
}

/// Pushes the module's chunk, or else a message; gives Lua's status.
int loadModule(lua_State* lua, std::string_view name) {
    if (name.ends_with(kScriptSuffix)) name.remove_suffix(kScriptSuffix.size());
    std::string path(name);
    std::ranges::replace(path, '.', '/');
    path += kScriptSuffix;
    const std::optional<Bytes> chunk = FileUtils::shared().read(path);
    if (chunk) return luaL_loadbuffer(lua, asText(*chunk).data(), chunk->size(), ("@" + path).c_str());
    lua_pushfstring(lua, "\n\tno resource '%s'", path.c_str());
    return LUA_ERRFILE;
}

int searchResources(lua_State* lua) {
    const char* name = luaL_checkstring(lua, 1);
    const int status = loadModule(lua, name);
    if (status == 0 || status == LUA_ERRFILE) return 1;
    return luaL_error(lua, "error loading module '%s':\n\t%s", name, lua_tostring(lua, -1));
}

/// Second in line, after the preloaded modules.
void addResourceLoader(lua_State* lua) {
    constexpr int kPlace = 2;
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "loaders");
    for (int index = static_cast<int>(lua_objlen(lua, -1)); index >= kPlace; --index) {
        lua_rawgeti(lua, -1, index);
        lua_rawseti(lua, -2, index + 1);
    }
    lua_pushcfunction(lua, searchResources);
    lua_rawseti(lua, -2, kPlace);
    lua_pop(lua, 2);
}

int toluaType(lua_State* lua) {
    const Box* box = Box::at(lua, 1);
    lua_pushstring(lua, box ? box->boundClass->name : luaL_typename(lua, 1));
    return 1;
}

int toluaIsNull(lua_State* lua) {
    const Box* box = Box::at(lua, 1);
    lua_pushboolean(lua, box ? box->isGone() : lua_isnoneornil(lua, 1));
    return 1;
}

/// Objects already have their most derived class, so this only checks: the object if it is of that class, else nil.
int toluaCast(lua_State* lua) {
    State& state = State::of(lua);
    const char* name = luaL_checkstring(lua, 2);
    const BoundClass* target = state.classes.find(name);
    if (!target) return luaL_error(lua, "error in function 'tolua.cast': there is no class '%s'", name);
    const Box* box = Box::at(lua, 1);
    Trackable* object = box ? box->object.get() : state.objects.atAddress(lua_touserdata(lua, 1));
    if (box && box->value && box->boundClass == target) {
        lua_pushvalue(lua, 1);
    } else if (object && state.lua && target->type.isInstance && target->type.isInstance(*object)) {
        lua_State* outer = std::exchange(state.lua, lua);
        state.objects.push(*object);
        state.lua = outer;
    } else {
        lua_pushnil(lua);
    }
    return 1;
}

void addToluaTable(State& state) {
    static constexpr luaL_Reg kFunctions[] = {{"type", toluaType}, {"isnull", toluaIsNull}, {"cast", toluaCast}};
    lua_newtable(state.lua);
    for (const auto& [name, function] : kFunctions) {
        state.pushClosure(function);
        lua_setfield(state.lua, -2, name);
    }
    lua_setglobal(state.lua, "tolua");
}

/// The collector can run inside any native frame, where a script's finalizer could raise an error.
void forbidScriptFinalizers(lua_State* lua) {
    lua_pushnil(lua);
    lua_setglobal(lua, "newproxy");
    luaL_getmetatable(lua, LUA_FILEHANDLE);
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
    // The methods of files stand in their metatable, which `file.__index` would give away.
    lua_newtable(lua);
    for (lua_pushnil(lua); lua_next(lua, -3); lua_pop(lua, 1)) {
        if (textAt(lua, -2).starts_with("__")) continue;
        lua_pushvalue(lua, -2);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -5);
    }
    lua_setfield(lua, -2, "__index");
    lua_pop(lua, 1);
}

/// Ending the process on a worker's thread would release what the GL thread is using. The GL thread ends it instead,
/// once its pass is over, as os.exit would there; the worker's script stops here.
int exitOnTheGlThread(lua_State* lua) {
    int status = EXIT_SUCCESS;
    if (lua_isboolean(lua, 1)) {
        status = lua_toboolean(lua, 1) ? EXIT_SUCCESS : EXIT_FAILURE;
    } else {
        status = static_cast<int>(luaL_optinteger(lua, 1, EXIT_SUCCESS));
    }
    Scheduler::shared().post([status] { std::exit(status); });
    return luaL_error(lua, "os.exit(%d): the process is ending", status);
}

void replaceWorkersExit(lua_State* lua) {
    lua_getglobal(lua, "os");
    lua_pushcfunction(lua, exitOnTheGlThread);
    lua_setfield(lua, -2, "exit");
    lua_pop(lua, 1);
}

void logWithTraceback(lua_State* lua, int message) {
    luaL_traceback(lua, lua, textAt(lua, message).data(), 1);
    logLine("[LUA ERROR] " + std::string(textAt(lua, -1)));
}

}  // namespace

void openLibraries(State& state) {
    lua_State* lua = state.lua;
    luaL_openlibs(lua);
    if (state.isWorker) {
        state.watchForInterruption();
        replaceWorkersExit(lua);
    }
    lua_getglobal(lua, "tostring");
    state.pushClosure(printToLog, 1);
    lua_setglobal(lua, "print");
    addResourceLoader(lua);
    addToluaTable(state);
    forbidScriptFinalizers(lua);
}

int reportLuaError(lua_State* lua) {
    lua_settop(lua, 1);
    lua_pushliteral(lua, "__G__TRACKBACK__");
    lua_rawget(lua, LUA_GLOBALSINDEX);
    const bool hasHook = lua_isfunction(lua, -1);
    lua_pushvalue(lua, 1);
    if (!hasHook) {
        logWithTraceback(lua, 1);
    } else if (lua_pcall(lua, 1, 0, 0) != 0) {
        logLine("[LUA ERROR] __G__TRACKBACK__ failed: " + std::string(textAt(lua, -1)));
        logWithTraceback(lua, 1);
    }
    lua_pushnil(lua);
    return 1;
}

}  // namespace engine::script
