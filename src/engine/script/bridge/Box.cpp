/*
 * Creates the userdata that stand for native things, and gives each its metatable and, on demand,
 * a table of its own for script fields.
 */
#include "engine/script/bridge/Box.h"

#include "engine/script/bridge/State.h"

namespace engine::script {
const char Box::kMark = 0;

Box& Box::push(lua_State* lua, const BoundClass& boundClass, size_t valueSize) {
    Box* box = new (lua_newuserdata(lua, sizeof(Box) + valueSize)) Box();
    box->mark = &kMark;
    box->boundClass = &boundClass;
    box->applyMetatable(lua, lua_gettop(lua));
    return *box;
}

void Box::applyMetatable(lua_State* lua, int index) const {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, hasFields ? boundClass->fieldsMetatable : boundClass->metatable);
    lua_setmetatable(lua, index);
}

void Box::recast(const std::type_info& dynamicType, Trackable& living, const std::type_info& type, Cast cast) {
    castFrom_ = &dynamicType;
    castTo_ = &type;
    castObject_ = cast(&living);
}

void Box::pushFields(lua_State* lua, int index) {
    // The flag has to be set before applyMetatable reads it. Until the first use, the userdata's
    // environment is the one it got at creation, which it may share with others.
    if (!std::exchange(hasFields, true)) {
        lua_newtable(lua);
        lua_setfenv(lua, index);
        applyMetatable(lua, index);
    }
    lua_getfenv(lua, index);
}

}  // namespace engine::script
