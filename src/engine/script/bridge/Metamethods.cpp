#include "engine/script/bridge/Metamethods.h"

#include "engine/script/bridge/Call.h"
#include "engine/script/bridge/State.h"

// These functions raise Lua errors, which skip destructors on some processors: none has a local that needs one.
namespace engine::script {
namespace {

constexpr int kSelf = 1;
constexpr int kKey = 2;
constexpr int kNewValue = 3;
constexpr int kClassTable = lua_upvalueindex(2);

const char kFieldMark = 0;

/// The userdata that stands for a native field in a class table.
struct FieldEntry {
    const void* mark = &kFieldMark;
    const Member* member = nullptr;
};

const Member* fieldOnTop(lua_State* lua) {
    if (lua_type(lua, -1) != LUA_TUSERDATA || lua_objlen(lua, -1) != sizeof(FieldEntry)) return nullptr;
    const auto* entry = static_cast<const FieldEntry*>(lua_touserdata(lua, -1));
    return entry->mark == &kFieldMark ? entry->member : nullptr;
}

/// The edge between Lua and native code: every native frame has returned by the time an error is raised here.
int dispatch(State& state, lua_State* lua, const Member& member, std::span<const Overload> overloads) {
    const int results = Call::perform(state, lua, member, overloads);
    if (results != Call::kFailed) return results;
    luaL_where(lua, 1);
    lua_insert(lua, -2);
    lua_concat(lua, 2);
    return lua_error(lua);
}

int callMember(lua_State* lua) {
    const auto& bound = *static_cast<const BoundMember*>(lua_touserdata(lua, lua_upvalueindex(1)));
    return dispatch(*bound.state, lua, *bound.member, bound.member->overloads);
}

Box& selfBox(lua_State* lua) {
    return *static_cast<Box*>(lua_touserdata(lua, kSelf));
}

/// Hands a number key to the class's `__geti` or `__seti`, if it has one.
bool callIndexer(lua_State* lua, const char* name) {
    if (lua_type(lua, kKey) != LUA_TNUMBER || !luaL_getmetafield(lua, kSelf, name)) return false;
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, 1);
    return true;
}

int readInstance(lua_State* lua) {
    if (callIndexer(lua, "__geti")) return 1;
    if (selfBox(lua).hasFields) {
        lua_getfenv(lua, kSelf);
        lua_pushvalue(lua, kKey);
        lua_rawget(lua, -2);
        if (!lua_isnil(lua, -1)) return 1;
    }
    lua_pushvalue(lua, kKey);
    lua_gettable(lua, kClassTable);
    const Member* field = fieldOnTop(lua);
    if (!field) return 1;
    lua_settop(lua, kSelf);
    return dispatch(State::of(lua), lua, *field, field->overloads.first(1));
}

int writeInstance(lua_State* lua) {
    if (callIndexer(lua, "__seti")) return 0;
    lua_pushvalue(lua, kKey);
    lua_gettable(lua, kClassTable);
    if (const Member* field = fieldOnTop(lua)) {
        if (field->overloads.size() == 1) return luaL_error(lua, "'%s' is read-only", field->fullName);
        lua_settop(lua, kNewValue);
        lua_remove(lua, kKey);
        return dispatch(State::of(lua), lua, *field, field->overloads.last(1));
    }
    Box& box = selfBox(lua);
    if (box.object && !box.hasFields) State::of(lua).objects.anchor(lua, kSelf);
    box.pushFields(lua, kSelf);
    lua_pushvalue(lua, kKey);
    lua_pushvalue(lua, kNewValue);
    lua_rawset(lua, -3);
    return 0;
}

/// The look-up for a box without fields of its own, in Lua, so that the compiler follows a method's look-up into the
/// class tables, where a native function would end its trace. A field of the class goes to `readInstance`. The
/// chunk reads no globals, which scripts may replace.
constexpr char kMemberLookup[] = R"(
return function(classTable, fieldEntries, readInstance)
    return function(self, key)
        local member = classTable[key]
        if fieldEntries[member] == nil then return member end
        return readInstance(self, key)
    end
end
)";

const char kFieldEntriesKey = 0;
const char kMemberLookupKey = 0;

/// Pushes what the registry holds under that key, made by `make` on first use.
template <class Make>
void pushKept(lua_State* lua, const char& key, const Make& make) {
    lua_pushlightuserdata(lua, const_cast<char*>(&key));
    lua_rawget(lua, LUA_REGISTRYINDEX);
    if (!lua_isnil(lua, -1)) return;
    lua_pop(lua, 1);
    make();
    lua_pushlightuserdata(lua, const_cast<char*>(&key));
    lua_pushvalue(lua, -2);
    lua_rawset(lua, LUA_REGISTRYINDEX);
}

/// Pushes the set of the entries that stand for native fields in the class tables of the state.
void pushFieldEntries(lua_State* lua) {
    pushKept(lua, kFieldEntriesKey, [lua] { lua_newtable(lua); });
}

/// Pushes the function that makes a class's look-up from its table, the field entries and its `readInstance`.
void pushMemberLookupMaker(lua_State* lua) {
    pushKept(lua, kMemberLookupKey, [lua] {
        if (luaL_loadbuffer(lua, kMemberLookup, sizeof kMemberLookup - 1, "=member lookup") != 0) lua_error(lua);
        lua_call(lua, 0, 1);
    });
}

int describeInstance(lua_State* lua) {
    const Box& box = selfBox(lua);
    lua_pushfstring(lua, box.isGone() ? "destroyed %s: %p" : "%s: %p", box.boundClass->name, &box);
    return 1;
}

int finalizeInstance(lua_State* lua) {
    Box& box = selfBox(lua);
    if (box.isLocal && box.object) State::of(lua).holdings.noteCollected(*box.object);
    if (box.destructor) std::exchange(box.destructor, nullptr)(&box + 1);
    box.object = nullptr;
    box.value = nullptr;
    return 0;
}

}  // namespace

void pushMember(const BoundMember& bound) {
    lua_State* lua = bound.state->lua;
    if (bound.member->kind == Member::Field) {
        pushFieldEntries(lua);
        new (lua_newuserdata(lua, sizeof(FieldEntry))) FieldEntry{.member = bound.member};
        lua_pushvalue(lua, -1);
        lua_pushboolean(lua, true);
        lua_rawset(lua, -4);
        lua_remove(lua, -2);
        return;
    }
    lua_pushlightuserdata(lua, const_cast<BoundMember*>(&bound));
    lua_pushcclosure(lua, callMember, 1);
}

void pushInstanceMetatable(State& state, bool needsFinalizer, bool hasFields) {
    lua_State* lua = state.lua;
    const int classTable = lua_gettop(lua);
    const auto add = [&](const char* name, lua_CFunction function) {
        lua_pushvalue(lua, classTable);
        state.pushClosure(function, 1);
        lua_setfield(lua, -2, name);
    };
    lua_newtable(lua);
    if (hasFields) {
        add("__index", readInstance);
    } else {
        pushMemberLookupMaker(lua);
        lua_pushvalue(lua, classTable);
        pushFieldEntries(lua);
        lua_pushvalue(lua, classTable);
        state.pushClosure(readInstance, 1);
        lua_call(lua, 3, 1);
        lua_setfield(lua, -2, "__index");
    }
    add("__newindex", writeInstance);
    add("__tostring", describeInstance);
    if (needsFinalizer) add("__gc", finalizeInstance);
    // Scripts that ask for the metatable get the class, so the functions above only ever see a box.
    lua_pushvalue(lua, classTable);
    lua_setfield(lua, -2, "__metatable");
}

int callClass(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_pushliteral(lua, "new_local");
    lua_rawget(lua, 1);
    if (lua_tocfunction(lua, -1) != callMember) return luaL_error(lua, "this class has no constructor");
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, 1);
    return 1;
}

}  // namespace engine::script
