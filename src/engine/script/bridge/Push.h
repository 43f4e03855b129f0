/*
 * Chooses at compile time, by static type, how a C++ value appears in Lua. `push` is the entry;
 * pointers, containers, optionals and variants come back to it for what they hold, so a vector of
 * optional strings needs no code of its own. What no other branch takes is copied into a userdata.
 * A completed push leaves exactly one value, and the code that fills tables relies on that.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/core/Bytes.h"
#include "engine/core/RefPtr.h"
#include "engine/script/ScriptArguments.h"

namespace engine {
class ScriptHandler;
}

/// The way from C++ to Lua: each function leaves one value on the Lua stack.
namespace engine::script {

class State;

void pushNil(State& state);
void pushBoolean(State& state, bool value);
void pushNumber(State& state, double value);
void pushText(State& state, std::string_view text);
void pushPointer(State& state, const void* pointer);
void pushObject(State& state, const Trackable* object);
void pushLightObject(State& state, const Trackable* object);
void pushHandler(State& state, const ScriptHandler& handler);
void pushTable(State& state);
/// Pops a key and a value into the table below them.
void storeInTable(State& state);

using Destructor = void (*)(void* value);
/// Gives the room, inside the new userdata, in which the caller constructs the value.
void* pushValueStorage(State& state, const std::type_info& type, size_t size, Destructor destructor);

// `T` must be a complete class here: a forward declaration does not show its bases.
template <class T>
concept Tracked = std::is_base_of_v<Trackable, T>;

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
// Chosen for `kIsA<std::optional<int>, std::optional>`, with `int` as the parameter; a plain `int`
// falls back to false above.
template <template <class...> class Template, class... Parameters>
inline constexpr bool kIsA<Template<Parameters...>, Template> = true;

template <class T>
void pushValue(State& state, T value) {
    // Lua aligns a userdata's memory for a double at most, so a stricter type could end up
    // misaligned.
    static_assert(std::is_class_v<T> && alignof(T) <= alignof(double), "Lua cannot hold this type");
    Destructor destructor = nullptr;
    // The box knows the value only as a `void*`, so this function carries the type. It stays null
    // where destruction does nothing.
    if constexpr (!std::is_trivially_destructible_v<T>) destructor = [](void* held) { static_cast<T*>(held)->~T(); };
    new (pushValueStorage(state, typeid(T), sizeof(T), destructor)) T(std::move(value));
}

template <class T>
void push(State& state, const T& value);

template <class Container>
void pushContainer(State& state, const Container& container) {
    pushTable(state);
    [[maybe_unused]] int index = 0;
    for (const auto& element : container) {
        if constexpr (requires { typename Container::mapped_type; }) {
            push(state, element.first);
            push(state, element.second);
        } else {
            // Lua lists start at 1: the elements 7 and 9 become `t[1] = 7` and `t[2] = 9`. An
            // empty optional stores nil, which leaves a gap at its index without moving the later
            // ones.
            pushNumber(state, ++index);
            push(state, element);
        }
        storeInTable(state);
    }
}

template <class T>
void pushPointee(State& state, const T* pointer) {
    // The parameter `const T*` takes the const away, so `char*` and `const char*` both arrive as
    // `char`.
    if constexpr (std::is_void_v<T>) {
        pushPointer(state, pointer);
    } else if constexpr (Tracked<T>) {
        pushObject(state, pointer);
    } else if constexpr (std::is_same_v<T, char>) {
        pointer ? pushText(state, pointer) : pushNil(state);
    } else {
        static_assert(std::is_class_v<T>, "hand raw memory over as a string or a void*");
        pointer ? push(state, *pointer) : pushNil(state);
    }
}

template <class T>
void push(State& state, const T& value) {
    // The order of the branches matters, since many types fit several. `bool` and `char` are
    // arithmetic too, and a `std::string` is also a range, which further down would become a table
    // of numbers.
    if constexpr (std::is_null_pointer_v<T>) {
        pushNil(state);
    } else if constexpr (std::is_same_v<T, bool>) {
        pushBoolean(state, value);
    } else if constexpr (std::is_same_v<T, char>) {
        // The byte 0xE9 arrives as -23 whether or not plain `char` is signed.
        pushNumber(state, static_cast<int8_t>(value));  // the same on every processor
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        // A double holds whole numbers exactly up to 2^53; larger 64-bit values are rounded.
        pushNumber(state, static_cast<double>(value));
    } else if constexpr (std::is_pointer_v<T> || std::is_array_v<T>) {
        pushPointee(state, value);
    } else if constexpr (Tracked<T>) {
        // Goes by address, so that the script gets the object itself and not a copy.
        pushObject(state, &value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        pushText(state, value);
    } else if constexpr (std::is_convertible_v<const T&, ByteSpan>) {
        pushText(state, asText(value));
    } else if constexpr (std::is_same_v<T, ScriptHandler>) {
        pushHandler(state, value);
    } else if constexpr (std::is_same_v<T, AsLightUserdata>) {
        pushLightObject(state, value.object);
    } else if constexpr (kIsA<T, std::optional>) {
        value ? push(state, *value) : pushNil(state);
    } else if constexpr (kIsA<T, std::variant>) {
        std::visit([&state](const auto& held) { push(state, held); }, value);
    } else if constexpr (requires { *value.get(); }) {
        // Smart pointers: the pointee is pushed by the rules for raw pointers, so an empty one
        // gives nil.
        pushPointee(state, value.get());
    } else if constexpr (requires { value.begin() != value.end(); }) {
        pushContainer(state, value);
    } else {
        pushValue<T>(state, value);
    }
}

}  // namespace engine::script
