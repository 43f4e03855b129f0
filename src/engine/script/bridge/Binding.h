#pragma once

#include <lua.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/script/ScriptError.h"
#include "engine/script/bridge/Call.h"

/// What generated code is made of. The templates are per type, not per function, and do their work in `Call`.
namespace engine::script {

template <class T>
concept Integer = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

/// What Lua has a type of its own for. Through a pointer or a reference it is an out-parameter.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <class T>
void* castObject(Trackable* object) {
    return dynamic_cast<T*>(object);
}

template <class T>
bool readPointer(Call& call, T*& pointer, Call::Nil nil) {
    using Bare = std::remove_const_t<T>;
    void* address = nullptr;
    bool fits = false;
    if constexpr (Tracked<Bare>) {
        fits = call.readObject(address, typeid(Bare), castObject<Bare>, nil);
    } else {
        static_assert(std::is_class_v<Bare>, "take raw memory as a ByteSpan or a void*");
        fits = call.readValue(address, typeid(Bare), nil);
    }
    pointer = static_cast<T*>(address);
    return fits;
}

template <Integer T>
bool readInteger(Call& call, T& value) {
    static_assert(
        requires { T{0}; }, "give the enum a fixed underlying type: scripts can pass any number");
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    uint64_t bits = 0;
    if (!call.readInteger(bits, sizeof(T), std::is_signed_v<Number> || std::is_same_v<T, char>)) return false;
    value = static_cast<T>(static_cast<Number>(bits));
    return true;
}

template <class T>
bool read(Call& call, T& value);

template <class List>
bool readElement(Call& call, void* list) {
    typename List::value_type element{};
    if constexpr (std::is_pointer_v<decltype(element)>) {
        if (!readPointer(call, element, Call::Nil::Refused)) return false;
    } else {
        if (!read(call, element)) return false;
    }
    static_cast<List*>(list)->push_back(std::move(element));
    return true;
}

template <class T>
bool read(Call& call, T& value) {
    if constexpr (Integer<T>) {
        return readInteger(call, value);
    } else if constexpr (requires { call.read(value); }) {
        return call.read(value);
    } else if constexpr (std::is_same_v<T, const void*>) {
        return call.read(const_cast<void*&>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        return readPointer(call, value, Call::Nil::Allowed);
    } else if constexpr (std::is_same_v<T, ByteSpan> || std::is_same_v<T, Bytes>) {
        std::string_view text;
        if (!call.read(text)) return false;
        value = T(asBytes(text).begin(), asBytes(text).end());
        return true;
    } else {
        static_assert(!Tracked<T>, "take an object by pointer or by reference");
        if constexpr (kIsA<T, std::vector>) {
            if (call.isAtTable()) return call.readElements(&value, readElement<T>);
        }
        const T* held = nullptr;
        if (!readPointer(call, held, Call::Nil::Refused)) return false;
        value = *held;
        return true;
    }
}

/// What a direct overload begins with: false, with nothing read, unless the call is `self` and just these numbers.
template <class Self, class... Numbers>
bool readDirectly(Call& call, Self*& self, Numbers&... numbers) {
    static_assert((std::is_floating_point_v<Numbers> && ...));
    double read[sizeof...(Numbers)] = {};
    self = static_cast<Self*>(call.beginDirectly(read, typeid(Self), castObject<Self>));
    if (!self) return false;
    const double* next = read;
    const auto take = [&next](auto& number) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(number)>, float>) {
            number = Call::toFloat(*next++);
        } else {
            number = *next++;
        }
    };
    (take(numbers), ...);
    return true;
}

constexpr uint16_t luaTypeBit(int luaType) {
    return static_cast<uint16_t>(1u << (luaType + 1));
}
constexpr uint16_t kAnyLuaType = 0xFFFF;
constexpr uint16_t kOmitted = luaTypeBit(LUA_TNONE) | luaTypeBit(LUA_TNIL);
constexpr uint16_t kObjectTypes = luaTypeBit(LUA_TUSERDATA) | luaTypeBit(LUA_TLIGHTUSERDATA);

/// The Lua types that an argument for a parameter of that type can have when it fits without coercion: a superset of
/// what `Argument<T>` reads then, so that the chooser can pass over an overload without reading its arguments.
template <class T>
constexpr uint16_t exactLuaTypes() {
    using Bare = std::remove_cvref_t<T>;
    using Pointee = std::remove_pointer_t<T>;
    if constexpr (std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>> && Scalar<Bare>) {
        return kOmitted | exactLuaTypes<Bare>();
    } else if constexpr (std::is_pointer_v<T> && Scalar<Pointee> && !std::is_const_v<Pointee> &&
                         !std::is_same_v<Pointee, char>) {
        return kOmitted | exactLuaTypes<Pointee>();
    } else if constexpr (std::is_same_v<Bare, bool>) {
        return luaTypeBit(LUA_TBOOLEAN);
    } else if constexpr (Integer<Bare> || std::is_floating_point_v<Bare>) {
        return luaTypeBit(LUA_TNUMBER);
    } else if constexpr (std::is_same_v<Bare, const char*>) {
        return luaTypeBit(LUA_TSTRING) | luaTypeBit(LUA_TNIL);
    } else if constexpr (std::is_same_v<Bare, std::string> || std::is_same_v<Bare, std::string_view> ||
                         std::is_same_v<Bare, ByteSpan> || std::is_same_v<Bare, Bytes>) {
        return luaTypeBit(LUA_TSTRING);
    } else if constexpr (std::is_same_v<Bare, ScriptHandler>) {
        return luaTypeBit(LUA_TFUNCTION) | luaTypeBit(LUA_TNIL) | luaTypeBit(LUA_TNUMBER);
    } else if constexpr (std::is_pointer_v<Bare> || kIsA<Bare, std::unique_ptr>) {
        return kObjectTypes | luaTypeBit(LUA_TNIL);
    } else if constexpr (kIsA<Bare, std::vector>) {
        return kObjectTypes | luaTypeBit(LUA_TTABLE);
    } else if constexpr (std::is_class_v<Bare>) {
        return kObjectTypes;
    } else {
        return kAnyLuaType;
    }
}

/// Holds one argument, of the type the .pkg file declares, for the length of a call.
template <class T>
struct Argument {
    bool read(Call& call) { return script::read(call, value); }
    std::remove_cvref_t<T>&& get() { return std::move(value); }

    std::remove_cvref_t<T> value{};
};

/// Does not convert to a string class, which null would crash: the .pkg file has to name the real parameter type.
struct NullableText {
    operator const char*() const { return text; }
    const char* text = nullptr;
};

template <>
struct Argument<const char*> {
    bool read(Call& call) { return call.read(value); }
    NullableText get() const { return {value}; }

    const char* value = nullptr;
};

/// An object, or a value that is changed in place.
template <class T>
requires(Tracked<T> || (!std::is_const_v<T> && !Scalar<T>)) struct Argument<T&> {
    bool read(Call& call) { return readPointer(call, value, Call::Nil::Refused); }
    T& get() const { return *value; }

    T* value = nullptr;
};

/// The script may give a first value, and gets the last as an extra result.
template <class T>
struct OutArgument {
    bool read(Call& call) { return call.skipOmitted() || script::read(call, value); }

    T value{};
};

template <Scalar T>
requires(!std::is_const_v<T>) struct Argument<T&> : OutArgument<T> {
    T& get() { return this->value; }
};

template <Scalar T>
requires(!std::is_const_v<T> && !std::is_same_v<T, char>) struct Argument<T*> : OutArgument<T> {
    T* get() { return &this->value; }
};

/// A plain object that passes from the script to native code.
template <class T>
struct Argument<std::unique_ptr<T>> {
    static_assert(Tracked<T> && !std::is_base_of_v<Object, T>);

    bool read(Call& running) {
        call = &running;
        return readPointer(running, value, Call::Nil::Allowed) && (!value || running.checkOwnership(*value));
    }
    std::unique_ptr<T> get() { return std::unique_ptr<T>(value && call->takeOwnership(*value) ? value : nullptr); }

    Call* call = nullptr;
    T* value = nullptr;
};

template <class T>
void giveIfOut(Call& call, const Argument<T>& argument) {
    if constexpr (std::is_base_of_v<OutArgument<decltype(argument.value)>, Argument<T>>) {
        push(call.state(), argument.value);
    }
}

template <class T>
void give(Call& call, T&& result) {
    // `T` is no reference when the result is a temporary, which takes with it whatever only it owns.
    if constexpr (kIsA<T, std::unique_ptr>) {
        call.pushOwned(result.release(), true);
    } else if constexpr (kIsA<T, RefPtr>) {
        push(call.state(), result.autoreleased());
    } else {
        static_assert(!Tracked<T>, "return an object by pointer, by reference or in a unique_ptr");
        push(call.state(), result);
    }
}

template <class Owner, class T>
void giveField(Call& call, T& field) {
    if constexpr (std::is_trivially_destructible_v<Owner> && std::is_class_v<T> && !std::is_const_v<T>) {
        call.pushPartOfSelf(&field, typeid(T));
    } else {
        push(call.state(), field);
    }
}

template <class T, class... Arguments>
void construct(Call& call, Arguments&&... arguments) {
    if constexpr (Tracked<T>) {
        call.pushOwned(new T(std::forward<Arguments>(arguments)...), call.isLocalConstructor());
    } else {
        pushValue(call.state(), T(std::forward<Arguments>(arguments)...));
    }
}

template <class T>
bool isInstanceOf(const Trackable& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

template <class T, class... Bases>
constexpr NativeType nativeType() {
    static_assert((std::is_base_of_v<Bases, T> && ...), "the .pkg file names a base that the class does not have");
    static_assert((Tracked<Bases> && ...), "a base that scripts know must derive from engine::Trackable");
    if constexpr (Tracked<T>) {
        return {&typeid(T), isInstanceOf<T>, true};
    } else {
        return {&typeid(T), nullptr, !std::is_trivially_destructible_v<T>};
    }
}

}  // namespace engine::script
