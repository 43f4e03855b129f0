#pragma once

#include <span>
#include <typeinfo>

#include "engine/core/Trackable.h"

/// The constant tables that the generator makes of a .pkg file.
namespace engine::script {

class Call;

/// One C++ signature. It reads the call's arguments and, when they fit, does the work.
using Overload = void (*)(Call& call);

struct Member {
    enum Kind {
        Function,
        Method,
        Static,
        Constructor,
        /// A constructor whose object the collector gives back.
        LocalConstructor,
        Metamethod,
        /// Its overloads are the getter and, unless it is read-only, the setter.
        Field
    };

    const char* name = nullptr;
    /// With its class's name, for error messages.
    const char* fullName = nullptr;
    Kind kind = Function;
    bool anyThread = false;
    std::span<const Overload> overloads;
    /// For a method whose only overload of its length takes plain numbers: that overload, which reads them straight
    /// from the stack when the arguments are just so, and otherwise leaves the call to the chooser.
    Overload direct = nullptr;
};

struct Constant {
    const char* name = nullptr;
    double value = 0;
};

struct NativeType {
    const std::type_info* id = nullptr;
    /// Null for a value type.
    bool (*isInstance)(const Trackable& object) = nullptr;
    bool needsFinalizer = false;
};

/// A class; without a type, a plain table of functions; without a name too, the globals.
struct Scope {
    const char* name = nullptr;
    NativeType type;
    std::span<const std::type_info* const> bases;
    std::span<const Member> members;
    std::span<const Constant> constants;
};

struct Package {
    std::span<const Scope> scopes;
};

}  // namespace engine::script
