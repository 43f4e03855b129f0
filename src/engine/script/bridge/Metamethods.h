#pragma once

#include "engine/script/bridge/Package.h"

struct lua_State;

namespace engine::script {

class State;

/// A member as one Lua state knows it: the single upvalue of its function, so that a call finds both at one look.
struct BoundMember {
    State* state = nullptr;
    const Member* member = nullptr;
};

/// Pushes what stands for the member in its class's table. A function refers to `bound`, which must stay in place.
void pushMember(const BoundMember& bound);

/// Pushes the metatable for instances of the class whose table is on top of the stack.
void pushInstanceMetatable(State& state, bool needsFinalizer);

/// `Class(...)` is `Class:new_local(...)`.
int callClass(lua_State* lua);

}  // namespace engine::script
