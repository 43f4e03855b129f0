#pragma once

struct lua_State;

namespace engine::script {

class State;

/// Opens Lua's standard libraries, with the engine's `print`, its `require` loader and the `tolua` table.
void openLibraries(State& state);

/// The message handler of every protected call. It gives nil.
int reportLuaError(lua_State* lua);

}  // namespace engine::script
