#pragma once

#include <lua.hpp>
#include <typeinfo>

#include "engine/script/bridge/Push.h"

namespace engine::script {

struct BoundClass;

/// The content of a userdata that stands for something native: a weak pointer to an object, or a value, which
/// follows the box in the same block.
struct alignas(double) Box {
    /// Pushes an empty box with room for a value of that size.
    static Box& push(lua_State* lua, const BoundClass& boundClass, size_t valueSize);
    /// Null for any other Lua value. Inline, since every call reads its `self` with it.
    static Box* at(lua_State* lua, int index) {
        // Only a full userdata has an address and a length of its own; the length of a number would be that of its
        // text.
        auto* box = static_cast<Box*>(lua_touserdata(lua, index));
        if (!box || lua_objlen(lua, index) < sizeof(Box)) return nullptr;
        return box->mark == &kMark ? box : nullptr;
    }

    /// Pushes the table of the fields that scripts have set on the box at that absolute place, made on first use.
    void pushFields(lua_State* lua, int index);
    /// Gives the box at that absolute place the metatable of its class that fits whether it has fields.
    void applyMetatable(lua_State* lua, int index) const;

    bool isGone() const { return !value && !object; }

    using Cast = void* (*)(Trackable* object);
    /// The living object as that type, or null. `cast` finds it; its answer is kept while the object's dynamic type
    /// stays the same, which it does not while the object is being built or destroyed.
    void* objectAs(const std::type_info& type, Cast cast) {
        Trackable* living = object.get();
        if (!living) return nullptr;
        // The counted part's type is the whole object's, and it lies at the object's start, which the call reads
        // anyway.
        const std::type_info& dynamicType = counted ? typeid(*counted) : typeid(*living);
        if (&dynamicType != castFrom_ || &type != castTo_) recast(dynamicType, *living, type, cast);
        return castObject_;
    }

    // What a call on the object reads comes first, so that it mostly shares a cache line with the userdata's header.

    /// Tells boxes from the userdata of other libraries.
    const void* mark = nullptr;
    WeakPtr<Trackable> object;
    /// The same object, when it is reference counted.
    Object* counted = nullptr;

private:
    static const char kMark;

    const std::type_info* castFrom_ = nullptr;
    const std::type_info* castTo_ = nullptr;
    void* castObject_ = nullptr;

public:
    const BoundClass* boundClass = nullptr;
    bool hasFields = false;
    /// Collecting this box gives back the script's hold on the object.
    bool isLocal = false;

    void* value = nullptr;
    const std::type_info* valueType = nullptr;
    Destructor destructor = nullptr;

private:
    void recast(const std::type_info& dynamicType, Trackable& living, const std::type_info& type, Cast cast);
};

}  // namespace engine::script
