/*
 * Builds the Lua side of the bound classes and finds the class for a native object or value.
 * `open` works in two passes: each scope first gets its tables and members, and only then are
 * classes chained to their bases, since a base may be opened after what derives from it. The
 * tables live in registry slots, whose numbers each `BoundClass` keeps. Classes and members stand
 * in deques because maps and Lua closures hold their addresses, which growth must not change.
 */
#include "engine/script/bridge/ClassRegistry.h"

#include <algorithm>

#include "engine/script/bridge/Metamethods.h"
#include "engine/script/bridge/State.h"

namespace engine::script {

// `makeClass` already uses `state_`, so that member must stay declared before `unbound_`, and the
// Lua state must be open by now. The depth of `unbound_` stays 0, below that of any linked class.
ClassRegistry::ClassRegistry(State& state) : state_(state), unbound_(makeClass("userdata", {.needsFinalizer = true})) {}

void ClassRegistry::open(const Package& package) {
    for (const Scope& scope : package.scopes) openScope(scope);
    // Classes of earlier packages are linked again too, as this package may have brought a base
    // they lacked.
    for (BoundClass& boundClass : classes_) link(boundClass);
    // An earlier answer may have been a base or `unbound_` where a closer class now exists.
    resolved_.clear();
}

const BoundClass* ClassRegistry::find(const std::type_info& type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

const BoundClass* ClassRegistry::find(std::string_view name) const {
    const auto found = std::ranges::find_if(classes_, [&](const BoundClass& each) { return each.name == name; });
    return found == classes_.end() ? nullptr : &*found;
}

const BoundClass& ClassRegistry::ofObject(const Trackable& object) {
    // Equal types can have several `type_info` addresses; each gets its own entry, filled through
    // `find`, which compares by value.
    const BoundClass*& best = resolved_[&typeid(object)];
    if (!best) best = find(typeid(object));
    if (best) return *best;
    best = &unbound_;
    for (const BoundClass& each : classes_) {
        // The deepest match wins: if classes of depth 1 and 2 both fit, the second is taken. At
        // equal depth the one opened first stays.
        if (each.depth > best->depth && each.type.isInstance && each.type.isInstance(object)) best = &each;
    }
    return *best;
}

const BoundClass& ClassRegistry::ofValue(const std::type_info& type) {
    const BoundClass*& known = resolved_[&type];
    // Only the exact type counts. A type that is not bound leaves null here and is searched for
    // again next time.
    if (!known) known = find(type);
    return known ? *known : unbound_;
}

BoundClass ClassRegistry::makeClass(const char* name, const NativeType& type) {
    BoundClass made{name, type};
    pushClassTable();
    // `pushInstanceMetatable` takes the class table from the top of the stack. Each `luaL_ref`
    // pops the metatable just made and so bares the class table for the next step; the last one
    // pops the table itself.
    pushInstanceMetatable(state_, type.needsFinalizer, false);
    made.metatable = luaL_ref(state_.lua, LUA_REGISTRYINDEX);
    pushInstanceMetatable(state_, type.needsFinalizer, true);
    made.fieldsMetatable = luaL_ref(state_.lua, LUA_REGISTRYINDEX);
    made.table = luaL_ref(state_.lua, LUA_REGISTRYINDEX);
    return made;
}

/// A class table is the metatable of the classes derived from it: plain Lua inheritance, which scripts can extend.
void ClassRegistry::pushClassTable() {
    lua_State* lua = state_.lua;
    const auto pushCallable = [lua] {
        lua_newtable(lua);
        lua_pushcfunction(lua, callClass);
        lua_setfield(lua, -2, "__call");
    };
    // Lua looks for `__index` and `__call` in a metatable without following its chain, so every
    // class table carries both. The second table makes this one callable until `link` puts a base
    // in its place.
    pushCallable();
    lua_pushvalue(lua, -1);
    lua_setfield(lua, -2, "__index");
    pushCallable();
    lua_setmetatable(lua, -2);
}

BoundClass& ClassRegistry::classFor(const Scope& scope) {
    BoundClass*& known = byType_[*scope.type.id];
    if (!known) known = &classes_.emplace_back(makeClass(scope.name, scope.type));
    for (const std::type_info* base : scope.bases) {
        // Order matters: the first base listed becomes the metatable in `link`, and those that
        // later packages add go behind it.
        if (std::ranges::find(known->bases, base) == known->bases.end()) known->bases.push_back(base);
    }
    return *known;
}

void ClassRegistry::pushModule(const char* name) {
    lua_pushstring(state_.lua, name);
    lua_rawget(state_.lua, LUA_GLOBALSINDEX);
    // Any other value stays on the stack below the new table, so `openScope` takes the table's
    // index from the top and clears up with `lua_settop`.
    if (!lua_istable(state_.lua, -1)) pushClassTable();
}

void ClassRegistry::openScope(const Scope& scope) {
    lua_State* lua = state_.lua;
    const int top = lua_gettop(lua);
    if (scope.type.id) {
        const BoundClass& boundClass = classFor(scope);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, boundClass.metatable);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, boundClass.fieldsMetatable);
        lua_rawgeti(lua, LUA_REGISTRYINDEX, boundClass.table);
    } else if (scope.name) {
        pushModule(scope.name);
    } else {
        lua_pushvalue(lua, LUA_GLOBALSINDEX);
    }
    // For a class, its metatable, fields metatable and class table lie at `top` + 1, + 2 and + 3.
    const int metatable = top + 1;
    const int table = lua_gettop(lua);
    for (const Member& member : scope.members) {
        // Lua keeps the address of the `BoundMember`, which in turn points into the package, so
        // the package must outlive the state.
        pushMember(members_.emplace_back(&state_, &member));
        if (member.kind == Member::Metamethod && scope.type.id) {
            lua_pushvalue(lua, -1);
            setRawField(lua, metatable + 1, member.name);
        }
        setRawField(lua, member.kind == Member::Metamethod ? metatable : table, member.name);
        // Number keys of a class with an indexer go to it, and its look-up goes by way of it.
        if (member.kind == Member::Metamethod && scope.type.id && std::string_view(member.name) == "__geti") {
            // This is `readInstance`, which tries `__geti` first; the look-up written in Lua does
            // not.
            lua_getfield(lua, metatable + 1, "__index");
            lua_setfield(lua, metatable, "__index");
        }
    }
    for (const Constant& constant : scope.constants) {
        lua_pushnumber(lua, constant.value);
        setRawField(lua, table, constant.name);
    }
    if (scope.name) setRawField(lua, LUA_GLOBALSINDEX, scope.name);
    lua_settop(lua, top);
}

/// Chains a class to its first base. Lua has room for only one, so the members of the others are copied.
void ClassRegistry::link(BoundClass& boundClass) {
    lua_State* lua = state_.lua;
    boundClass.depth = depthOf(boundClass);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, boundClass.table);
    for (const std::type_info* type : boundClass.bases) {
        const BoundClass* base = find(*type);
        if (!base) continue;
        // If the first base is not bound, the class gets no chain, and the others are still
        // copied.
        if (type == boundClass.bases.front()) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, base->table);
            lua_setmetatable(lua, -2);
        } else {
            copyMissingMembers(lua_gettop(lua), *base);
        }
    }
    lua_pop(lua, 1);
}

// Expects the class table at `table` to be the top of the stack. The base then lies at + 1, the
// key at + 2 and the value at + 3; cutting back to + 2 leaves the key for `lua_next`.
void ClassRegistry::copyMissingMembers(int table, const BoundClass& base) {
    lua_State* lua = state_.lua;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, base.table);
    for (lua_pushnil(lua); lua_next(lua, table + 1); lua_settop(lua, table + 2)) {
        lua_pushvalue(lua, -2);
        lua_rawget(lua, table);
        // What the class has itself is kept, including its own `__index` and `__call`.
        if (!lua_isnil(lua, -1)) continue;
        lua_pushvalue(lua, table + 2);
        lua_pushvalue(lua, table + 3);
        lua_rawset(lua, table);
    }
    lua_pop(lua, 1);
    // The loop saw only the base's own members, so its bases are walked too.
    for (const std::type_info* type : base.bases) {
        if (const BoundClass* further = find(*type)) copyMissingMembers(table, *further);
    }
}

// Without bases the depth is 1. A base that is not bound counts as 1, so a class with only such a
// base has 2.
int ClassRegistry::depthOf(const BoundClass& boundClass) const {
    int deepest = 0;
    for (const std::type_info* type : boundClass.bases) {
        const BoundClass* base = find(*type);
        deepest = std::max(deepest, base ? depthOf(*base) : 1);
    }
    return deepest + 1;
}

}  // namespace engine::script
