#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"
#include "engine/script/bridge/Invocation.h"

namespace engine {

namespace script {
struct Package;
}

/// Gives the content of a script file, or nothing when there is none.
using ScriptReader = std::function<std::optional<Bytes>(std::string_view path)>;

/// One Lua state, with the standard libraries and the engine's bindings. It runs on one thread at a time: a second
/// one waits. Errors go to the global "__G__TRACKBACK__" when scripts define it, and to the log otherwise.
class LuaStack {
public:
    enum class Role {
        Main,
        /// Only what the bindings mark `anythread` may be called, and `print` starts its lines with "[LUA-print] ".
        Worker
    };

    explicit LuaStack(Role role);
    LuaStack(const LuaStack&) = delete;
    LuaStack& operator=(const LuaStack&) = delete;
    ~LuaStack() { closeState(); }

    /// 0 when the chunk loaded and ran to its end, Lua's error status otherwise.
    int executeString(std::string_view source);
    int executeBuffer(ByteSpan chunk, std::string_view name);
    /// 0 when the file was found and loaded, even if it then failed as it ran.
    int executeScriptFile(std::string_view path, const ScriptReader& reader);
    /// The status of loading a file of the file system, which is not run.
    int loadFile(const std::string& path);
    /// The status of `require` with that module name.
    int require(std::string_view module);

    /// As a call of a `ScriptHandler`. A name that is not a function's is logged and gives 0.
    template <class... Arguments>
    int callGlobal(std::string_view name, const Arguments&... arguments) {
        script::Invocation invocation(state_);
        return invocation.pushGlobalFunction(name) ? invocation.call(arguments...) : 0;
    }

    template <class Value>
    void setGlobal(std::string_view name, const Value& value) {
        script::Invocation invocation(state_);
        if (!invocation.isOpen()) return;
        script::push(*state_, value);
        invocation.popIntoGlobal(name);
    }

    /// Reports the text as it would a Lua error, with the traceback of the script that is running. Nothing is raised.
    void reportError(std::string_view message);

    int memoryKilobytes();

    /// From any thread, for a worker: the script that runs fails within its next steps, and so does every one after
    /// it, with the error "the script is interrupted". Native code that it has called finishes first.
    void interrupt();

    /// Adds the classes, functions and constants of one .pkg file.
    void open(const script::Package& package);

protected:
    /// Gives back what scripts have retained or made. A script that is running finishes first.
    void closeState();

private:
    std::shared_ptr<script::State> state_;
};

}  // namespace engine
