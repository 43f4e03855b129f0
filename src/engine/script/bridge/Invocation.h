#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/script/bridge/Push.h"

namespace engine::script {

/// One entry of native code into a Lua state. It keeps the state open and to this thread, and leaves the Lua stack as
/// it found it.
class Invocation {
public:
    static constexpr int kFailed = -1;

    explicit Invocation(std::shared_ptr<State> state);
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;
    ~Invocation();

    bool isOpen() const;

    /// Each pushes what is to be called; false, or a status other than 0, when there is nothing.
    bool pushFunction(int slot);
    bool pushGlobalFunction(std::string_view name);
    int pushChunk(std::string_view chunk, const std::string& name);

    /// The function's result as an int, or nothing when it ended in a Lua error.
    template <class... Arguments>
    std::optional<int> attempt(const Arguments&... arguments) {
        (push(*state_, arguments), ...);
        if (run(sizeof...(Arguments)) != 0) return std::nullopt;
        return result();
    }
    /// The same, with `kFailed` for the error.
    template <class... Arguments>
    int call(const Arguments&... arguments) {
        return attempt(arguments...).value_or(kFailed);
    }

    using Argument = std::variant<double, const char*>;
    int apply(std::span<const Argument> arguments);

    /// Calls what was pushed and gives Lua's status.
    int run(int argumentCount);
    void report(std::string_view message);
    void popIntoGlobal(std::string_view name);

private:
    int result() const;

    std::shared_ptr<State> state_;
    State* outerState_ = nullptr;
    int top_ = 0;
};

}  // namespace engine::script
