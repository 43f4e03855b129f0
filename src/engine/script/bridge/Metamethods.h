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

/// Pushes a metatable for instances of the class whose table is on top of the stack: for boxes that have fields of
/// their own, or for those that have none, whose look-ups the compiler can follow.
void pushInstanceMetatable(State& state, bool needsFinalizer, bool hasFields);

/// `Class(...)` is `Class:new_local(...)`.
int callClass(lua_State* lua);

}  // namespace engine::script
