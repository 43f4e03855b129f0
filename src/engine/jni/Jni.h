#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Bytes.h"

/// Calls into Java, from any thread. The signature follows from the C++ types: `bool`, `int`, `float`, text, and, as
/// a result only, `JavaObject`. Without the VM, the class or the method nothing is called. An exception that the method
/// throws is logged and cleared. Both cases give the fallback.
///
///     jni::callStatic("com/example/Shop", "open", "swords", 3);                   // (Ljava/lang/String;I)V
///     const bool open = jni::callStaticOr(true, "com/example/Shop", "isOpen");    // ()Z
namespace engine::jni {

/// The shell's class for what the engine itself asks of it.
inline constexpr char kHostClass[] = "com/tovak/client/Host";

class JavaObject;

namespace detail {

struct Argument {
    Argument(bool flag) : value(flag) {}
    Argument(int number) : value(number) {}
    Argument(float number) : value(number) {}
    Argument(const char* text) : value(textOrEmpty(text)) {}
    Argument(std::string_view text) : value(text) {}
    Argument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<bool, int, float, std::string_view> value;
};

using Result = std::variant<std::monostate, bool, int, float, std::string, JavaObject>;
using Arguments = std::initializer_list<Argument>;

/// Calls a static method of `classPath`, or else a method of `instance`. `result` comes in holding the kind of value
/// to expect, and is replaced when the call succeeds.
bool invoke(const char* classPath, void* instance, const char* method, Arguments arguments, Result& result);

}  // namespace detail

/// Keeps a `java.lang.Object` alive, for any thread; may be null.
class JavaObject {
public:
    JavaObject() = default;
    /// Takes over a global reference.
    explicit JavaObject(void* globalReference);

    explicit operator bool() const { return reference_ != nullptr; }

    /// Calls a method without a result; false when it did not run to its end.
    template <class... Values>
    bool call(const char* method, const Values&... arguments) const;

    template <class Value, class... Values>
    Value callOr(Value fallback, const char* method, const Values&... arguments) const;

private:
    std::shared_ptr<void> reference_;
};

namespace detail {

inline bool invokeVoid(const char* classPath, void* instance, const char* method, Arguments arguments) {
    Result nothing;
    return invoke(classPath, instance, method, arguments, nothing);
}

template <class Value>
Value invokeOr(Value fallback, const char* classPath, void* instance, const char* method, Arguments arguments) {
    Result result(std::in_place_type<Value>, std::move(fallback));
    invoke(classPath, instance, method, arguments, result);
    return std::get<Value>(result);
}

}  // namespace detail

template <class... Values>
bool JavaObject::call(const char* method, const Values&... arguments) const {
    return detail::invokeVoid(nullptr, reference_.get(), method, {arguments...});
}

template <class Value, class... Values>
Value JavaObject::callOr(Value fallback, const char* method, const Values&... arguments) const {
    return detail::invokeOr(std::move(fallback), nullptr, reference_.get(), method, {arguments...});
}

/// Calls a static method without a result; false when it did not run to its end.
template <class... Values>
bool callStatic(const char* classPath, const char* method, const Values&... arguments) {
    return detail::invokeVoid(classPath, nullptr, method, {arguments...});
}

/// Calls a static method whose result has the fallback's type: `std::string()` for a text.
template <class Value, class... Values>
Value callStaticOr(Value fallback, const char* classPath, const char* method, const Values&... arguments) {
    return detail::invokeOr(std::move(fallback), classPath, nullptr, method, {arguments...});
}

/// The application's package name; empty without Java.
std::string packageName();

}  // namespace engine::jni
