#pragma once

#include "engine/script/bridge/Package.h"

struct lua_State;

namespace engine::script {

class State;

/// Pushes what stands for the member in its class's table.
void pushMember(State& state, const Member& member);

/// Pushes the metatable for instances of the class whose table is on top of the stack.
void pushInstanceMetatable(State& state, bool needsFinalizer);

/// `Class(...)` is `Class:new_local(...)`.
int callClass(lua_State* lua);

}  // namespace engine::script
