/*
 * Turns the arguments of a call from Lua into native values, one position after another, with
 * `next_` as the cursor. A reader that fits ends with `accept`; one that does not gives false,
 * mostly by way of `refuse`, which words a message only while `coerces_` is set. While `element_`
 * is set, the same readers work on one element of a table argument instead. `beginDirectly` is a
 * shorter way in for calls that take nothing but numbers after self.
 */
#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/script/bridge/Call.h"
#include "engine/script/bridge/State.h"

namespace engine::script {
namespace {

/// Integers wrap as in C, so that 0xFFFFFFFF and -1 are the same 32 bits. Where no reading of the bits could have been
/// meant, signed ones saturate. NaN is 0.
uint64_t integerBits(double number, size_t size, bool isSigned) {
    // Unsigned numbers from 2^63 up would not fit the signed conversion below. Negative ones do go
    // through it, so that -1 sets all bits.
    if (!isSigned && number > 0) return truncate<uint64_t>(number);
    const int64_t whole = truncate<int64_t>(number);
    const bool exceeds32Bits = whole < INT32_MIN || whole > UINT32_MAX;
    // 4294967295 is still in range and keeps its bits, which an `int32_t` reads as -1; 5000000000
    // is not and becomes 2147483647.
    if (isSigned && size <= sizeof(int32_t) && exceeds32Bits) return static_cast<uint64_t>(truncate<int32_t>(number));
    return static_cast<uint64_t>(whole);
}

std::string nativeName(const std::type_info& type) {
    // `__cxa_demangle` allocates its answer with `malloc`, hence `free`. It gives null on failure,
    // and then the mangled name has to do.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string describeArgument(lua_State* lua, int index) {
    const Box* box = Box::at(lua, index);
    if (!box) return luaL_typename(lua, index);
    return (box->isGone() ? "a destroyed " : "") + std::string(box->boundClass->name);
}

}  // namespace

bool Call::refuse(std::string_view expected) {
    // The refusal furthest along wins, and the first one at that position: failing again at the
    // same or an earlier argument leaves the message alone.
    if (!coerces_ || next_ <= refusedAt_) return false;
    refusedAt_ = next_;
    // With `firstArgument_` at 2, a nil in slot 3 gives "argument #2 is nil; number expected".
    refusal_ = next_ < firstArgument_ ? "self" : format("argument #%d", next_ - firstArgument_ + 1);
    refusal_ += element_ ? " holds " : " is ";
    refusal_ += nextType() == LUA_TNONE ? "missing" : describeArgument(lua_, nextIndex());
    refusal_.append("; ").append(expected).append(" expected");
    return false;
}

bool Call::refuse(const std::type_info& expected) {
    // Tested before the search, which would only find a name for a message that is not kept.
    if (!coerces_) return false;
    const BoundClass* boundClass = state_.classes.find(expected);
    return refuse(boundClass ? boundClass->name : nativeName(expected));
}

bool Call::skipOmitted() {
    // `LUA_TNONE` is -1 and `LUA_TNIL` is 0, so a missing argument passes as well as an explicit
    // nil.
    return nextType() <= LUA_TNIL && accept();
}

/// For numbers and strings, which may stand for each other.
bool Call::readsAs(int luaType) {
    const int type = nextType();
    if (type == luaType) return true;
    if (coerces_ && type != LUA_TNONE && lua_isnumber(lua_, nextIndex())) return true;
    return refuse(lua_typename(lua_, luaType));
}

bool Call::read(bool& value) {
    // Coercion lets nil stand for false, but not a missing argument, whose type is `LUA_TNONE`.
    if (nextType() != LUA_TBOOLEAN && !(coerces_ && nextType() == LUA_TNIL)) return refuse("boolean");
    value = lua_toboolean(lua_, nextIndex());
    return accept();
}

bool Call::readCoercedNumber(double& value) {
    if (!readsAs(LUA_TNUMBER)) return false;
    value = lua_tonumber(lua_, nextIndex());
    return accept();
}

bool Call::readInteger(uint64_t& bits, size_t size, bool isSigned) {
    double number = 0;
    // A strict attempt takes 3.0 but neither 3.5 nor NaN, which is unequal even to itself.
    if (!read(number) || (!coerces_ && number != std::trunc(number))) return false;
    bits = integerBits(number, size, isSigned);
    return true;
}

bool Call::read(std::string_view& value) {
    if (!readsAs(LUA_TSTRING)) return false;
    value = textAt(lua_, nextIndex());
    return accept();
}

bool Call::read(std::string& value) {
    std::string_view text;
    if (!read(text)) return false;
    value = text;
    return true;
}

bool Call::read(const char*& value) {
    std::string_view text;
    // For nil, `text` stays as constructed, and the `data()` of such a view is null.
    if (!(nextType() == LUA_TNIL ? accept() : read(text))) return false;
    value = text.data();
    return true;
}

bool Call::read(void*& value) {
    const Box* box = nextBox();
    // A box that holds a value, or whose object is gone, ends in the refusal below.
    if (box && box->object) {
        value = state_.objects.addressOf(*box->object);
    } else if (nextType() == LUA_TLIGHTUSERDATA || nextType() == LUA_TNIL) {
        value = lua_touserdata(lua_, nextIndex());
    } else {
        return refuse("light userdata");
    }
    return accept();
}

bool Call::read(ScriptHandler& value) {
    const int type = nextType();
    if (type == LUA_TFUNCTION) {
        value = ScriptHandler(state_, nextIndex());
    } else if (type == LUA_TNIL || (type == LUA_TNUMBER && lua_tonumber(lua_, nextIndex()) == 0)) {
        value = nullptr;
    } else {
        return refuse("function");
    }
    return accept();
}

Box* Call::nextBox() {
    return nextType() == LUA_TUSERDATA ? Box::at(lua_, nextIndex()) : nullptr;
}

bool Call::readObject(void*& object, const std::type_info& type, Cast cast, Nil nil) {
    // `object` is not written here, so the caller's initial value is what stands for nil.
    if (nil == Nil::Allowed && nextType() == LUA_TNIL) return accept();
    if (nextType() == LUA_TLIGHTUSERDATA) {
        Trackable* known = state_.objects.atAddress(lua_touserdata(lua_, nextIndex()));
        if (!known) return refuse(type);
        state_.objects.push(*known);
        // The box takes over the slot of the address, where `nextBox` finds it below and where the
        // stack keeps it from being collected.
        lua_replace(lua_, nextIndex());
        if (!element_ && next_ <= kKnownTypes) knownTypes_[next_] = LUA_TUSERDATA;
    }
    Box* box = nextBox();
    object = box ? box->objectAs(type, cast) : nullptr;
    if (!object) return refuse(type);
    // A handler called from a destructor may look at its object, but nothing may take a reference to it.
    if (next_ >= firstArgument_ && box->counted && box->counted->isBeingDestroyed()) {
        return refuse("an object that is not being destroyed");
    }
    state_.objects.pin(*box, nextIndex());
    return accept();
}

void* Call::beginDirectly(std::span<double> numbers, const std::type_info& type, Cast cast) {
    // Two numbers need a `lastArgument_` of exactly 3, self included. Until self is known to fit,
    // nothing but `numbers` is written, so after a null the call can still be begun the ordinary
    // way.
    if (lastArgument_ != static_cast<int>(numbers.size()) + 1) return nullptr;
    int index = kSelfIndex;
    for (double& number : numbers) {
        int isNumber = 0;
        number = lua_tonumberx(lua_, ++index, &isNumber);
        if (!isNumber) return nullptr;
    }
    // A destroyed object or one of another class is the chooser's to name.
    Box* box = Box::at(lua_, kSelfIndex);
    void* self = box ? box->objectAs(type, cast) : nullptr;
    if (!self) return nullptr;
    state_.objects.pin(*box, kSelfIndex);
    next_ = lastArgument_ + 1;
    beforeResults_ = lastArgument_;
    hasBegun_ = true;
    return self;
}

bool Call::readValue(void*& value, const std::type_info& type, Nil nil) {
    if (nil == Nil::Allowed && nextType() == LUA_TNIL) return accept();
    const Box* box = nextBox();
    // The type has to match exactly: no cast is tried, unlike in `readObject`.
    if (!box || !box->value || *box->valueType != type) return refuse(type);
    value = box->value;
    return accept();
}

bool Call::isAtTable() const {
    // A table within a list does not count, so lists do not nest.
    return !element_ && nextType() == LUA_TTABLE;
}

bool Call::readElements(void* list, bool (*readElement)(Call& call, void* list)) {
    // The elements are also kept in a table of this call's own, since a handler could empty the script's.
    lua_newtable(lua_);
    const int kept = lua_gettop(lua_);
    // Length and reads are raw, so no metamethod runs. An empty table is accepted without touching
    // `list`.
    const int count = static_cast<int>(lua_objlen(lua_, next_));
    bool fits = true;
    for (int index = 1; fits && index <= count; ++index) {
        lua_rawgeti(lua_, next_, index);
        // The element lies right above `kept`, and `lua_rawseti` pops it even after a refusal, so
        // the next one lands in the same slot. It stores what the slot holds by then, which may be
        // a box that `readObject` put there.
        element_ = kept + 1;
        fits = readElement(*this, list);
        lua_rawseti(lua_, kept, index);
    }
    // Cleared first, so that `accept` is about the table and not its last element.
    element_ = 0;
    return fits && accept();
}

}  // namespace engine::script
