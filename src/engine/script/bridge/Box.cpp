#include "engine/script/bridge/Box.h"

#include "engine/script/bridge/State.h"

namespace engine::script {
namespace {
const char kBoxMark = 0;
}

Box& Box::push(lua_State* lua, const BoundClass& boundClass, size_t valueSize) {
    Box* box = new (lua_newuserdata(lua, sizeof(Box) + valueSize)) Box();
    box->mark = &kBoxMark;
    box->boundClass = &boundClass;
    box->applyMetatable(lua, lua_gettop(lua));
    return *box;
}

void Box::applyMetatable(lua_State* lua, int index) const {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, hasFields ? boundClass->fieldsMetatable : boundClass->metatable);
    lua_setmetatable(lua, index);
}

Box* Box::at(lua_State* lua, int index) {
    // Only a full userdata has an address and a length of its own; the length of a number would be that of its text.
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    if (!box || lua_objlen(lua, index) < sizeof(Box)) return nullptr;
    return box->mark == &kBoxMark ? box : nullptr;
}

void Box::recast(const std::type_info& dynamicType, Trackable& living, const std::type_info& type, Cast cast) {
    castFrom_ = &dynamicType;
    castTo_ = &type;
    castObject_ = cast(&living);
}

void Box::pushFields(lua_State* lua, int index) {
    if (!std::exchange(hasFields, true)) {
        lua_newtable(lua);
        lua_setfenv(lua, index);
        applyMetatable(lua, index);
    }
    lua_getfenv(lua, index);
}

}  // namespace engine::script
