#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "engine/script/bridge/Invocation.h"

namespace engine {

/// A Lua function that native code keeps. Copies share one reference to it and the last copy lets go, on any thread.
/// A handler that is empty, or whose Lua state has been closed, does nothing when called.
class ScriptHandler {
public:
    /// The result of a call that ended in a Lua error, which has been reported.
    static constexpr int kFailed = script::Invocation::kFailed;

    ScriptHandler() = default;
    ScriptHandler(std::nullptr_t) {}
    /// For the bridge: takes the function at that place of the Lua stack.
    ScriptHandler(script::State& state, int index);

    explicit operator bool() const { return reference_ != nullptr; }

    /// Gives the function's result: a number truncated, 1 for true, 0 for anything else. The function may replace or
    /// destroy this handler and its owner; an owner that goes on afterwards keeps itself alive.
    template <class... Arguments>
    int operator()(const Arguments&... arguments) const {
        return attempt(arguments...).value_or(kFailed);
    }

    /// The same result, or nothing when the function ended in a Lua error: for callers to whom -1 is an answer too.
    template <class... Arguments>
    std::optional<int> attempt(const Arguments&... arguments) const {
        if (!reference_) return 0;
        script::Invocation invocation(state());
        return invocation.pushFunction(slot()) ? invocation.attempt(arguments...) : 0;
    }

    /// For calls whose arguments are only known at run time.
    using Argument = script::Invocation::Argument;
    int apply(std::span<const Argument> arguments) const;

    /// True when the function ran to its end and gave true or a positive number.
    template <class... Arguments>
    bool ask(const Arguments&... arguments) const {
        return (*this)(arguments...) > 0;
    }

    /// Tells registrations apart in log lines; 0 when empty.
    int id() const;

    /// Handlers are equal when they hold the same function, however often it was registered.
    bool operator==(const ScriptHandler& other) const;

    /// How many functions are held in the process; what leak checks compare.
    static size_t liveCount();

private:
    friend void script::pushHandler(script::State& state, const ScriptHandler& handler);
    struct Reference;

    const std::shared_ptr<script::State>& state() const;
    int slot() const;

    std::shared_ptr<const Reference> reference_;
};

}  // namespace engine
