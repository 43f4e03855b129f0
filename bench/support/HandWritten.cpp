#include "support/HandWritten.h"

#include "engine/scene/Node.h"
#include "engine/script/bridge/State.h"

namespace bench {
namespace {

constexpr int kNodeMetatable = lua_upvalueindex(1);

/// As little as still keeps a script from crashing the process: the box is a node's, its node lives, and the two
/// arguments are numbers.
template <engine::Node* (*cast)(const engine::script::Box& box)>
int setPosition(lua_State* lua) {
    const auto* box = static_cast<const engine::script::Box*>(lua_touserdata(lua, 1));
    if (!box || !lua_getmetatable(lua, 1) || !lua_rawequal(lua, -1, kNodeMetatable)) {
        return luaL_error(lua, "error in function 'handWrittenSetPosition': Node expected");
    }
    lua_pop(lua, 1);
    engine::Node* node = cast(*box);
    if (!node) return luaL_error(lua, "error in function 'handWrittenSetPosition': the node is destroyed");
    node->setPosition(static_cast<float>(luaL_checknumber(lua, 2)), static_cast<float>(luaL_checknumber(lua, 3)));
    return 0;
}

engine::Node* castDynamically(const engine::script::Box& box) {
    return dynamic_cast<engine::Node*>(box.object.get());
}

/// What a function written for this class alone can do: a plain node needs no search of its bases. An object that is
/// being destroyed is no longer one, and goes to `dynamic_cast`, which sees what is left of it.
engine::Node* castPlainNode(const engine::script::Box& box) {
    if (!box.object) return nullptr;
    if (typeid(*box.counted) == typeid(engine::Node)) return static_cast<engine::Node*>(box.counted);
    return castDynamically(box);
}

void addToNode(engine::script::State& state, const char* name, lua_CFunction function) {
    lua_State* lua = state.lua;
    const engine::script::BoundClass& node = *state.classes.find(typeid(engine::Node));
    lua_rawgeti(lua, LUA_REGISTRYINDEX, node.table);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, node.metatable);
    lua_pushcclosure(lua, function, 1);
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

}  // namespace

void addHandWrittenSetPosition(engine::script::State& state) {
    addToNode(state, "handWrittenSetPosition", setPosition<castDynamically>);
    addToNode(state, "plainHandWrittenSetPosition", setPosition<castPlainNode>);
}

}  // namespace bench
