#include "support/HandWritten.h"

#include "engine/scene/Node.h"
#include "engine/script/bridge/State.h"

namespace bench {
namespace {

constexpr int kNodeMetatable = lua_upvalueindex(1);

/// As little as still keeps a script from crashing the process: the box is a node's, its node lives, and the two
/// arguments are numbers.
int setPosition(lua_State* lua) {
    const auto* box = static_cast<const engine::script::Box*>(lua_touserdata(lua, 1));
    if (!box || !lua_getmetatable(lua, 1) || !lua_rawequal(lua, -1, kNodeMetatable)) {
        return luaL_error(lua, "error in function 'handWrittenSetPosition': Node expected");
    }
    lua_pop(lua, 1);
    auto* node = dynamic_cast<engine::Node*>(box->object.get());
    if (!node) return luaL_error(lua, "error in function 'handWrittenSetPosition': the node is destroyed");
    node->setPosition(static_cast<float>(luaL_checknumber(lua, 2)), static_cast<float>(luaL_checknumber(lua, 3)));
    return 0;
}

}  // namespace

void addHandWrittenSetPosition(engine::script::State& state) {
    lua_State* lua = state.lua;
    const engine::script::BoundClass& node = *state.classes.find(typeid(engine::Node));
    lua_rawgeti(lua, LUA_REGISTRYINDEX, node.table);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, node.metatable);
    lua_pushcclosure(lua, setPosition, 1);
    lua_setfield(lua, -2, "handWrittenSetPosition");
    lua_pop(lua, 1);
}

}  // namespace bench
