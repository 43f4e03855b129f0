/*
 * Loads and runs Lua code in one shared state. Methods that touch the Lua state do so through a
 * script::Invocation, which serialises threads, and those that can meet a closed state return an
 * error status, 0 or nothing. Chunks from strings and buffers share loadAndRun, whereas script
 * files report only the status of loading.
 */
#include "engine/script/LuaStack.h"

#include "engine/core/Log.h"
#include "engine/script/bridge/Libraries.h"
#include "engine/script/bridge/State.h"

namespace bindings {
void openEngine(engine::LuaStack& stack);  // generated from the .pkg files in bindings/
}

namespace engine {
namespace {

/// Lua shows no more than this of a source text that names its own chunk.
constexpr size_t kChunkNameLength = 80;

int loadAndRun(const std::shared_ptr<script::State>& state, std::string_view chunk, const std::string& name) {
    script::Invocation invocation(state);
    const int status = invocation.pushChunk(chunk, name);
    return status != 0 ? status : invocation.run(0);
}

}  // namespace

LuaStack::LuaStack(Role role) : state_(std::make_shared<script::State>(role == Role::Worker)) {
    script::openLibraries(*state_);
    bindings::openEngine(*this);
}

void LuaStack::closeState() {
    const script::Invocation invocation(state_);
    // This only marks the state for closing, and does so under an invocation, so it waits for a
    // script running on another thread.
    state_->closeRequested = true;
}

int LuaStack::executeString(std::string_view source) {
    return loadAndRun(state_, source, std::string(source.substr(0, kChunkNameLength)));
}

int LuaStack::executeBuffer(ByteSpan chunk, std::string_view name) {
    // Lua takes a chunk name starting with "@" as a file name and shows it in error messages
    // without the sign.
    return loadAndRun(state_, asText(chunk), "@" + std::string(name));
}

int LuaStack::executeScriptFile(std::string_view path, const ScriptReader& reader) {
    const std::optional<Bytes> chunk = reader(path);
    if (!chunk) {
        logLine("[LUA ERROR] cannot read " + std::string(path));
        return LUA_ERRFILE;
    }
    script::Invocation invocation(state_);
    const int status = invocation.pushChunk(asText(*chunk), "@" + std::string(path));
    // The result of the run is dropped on purpose: the caller learns only whether the file loaded.
    if (status == 0) invocation.run(0);
    return status;
}

int LuaStack::loadFile(const std::string& path) {
    const script::Invocation invocation(state_);
    return invocation.isOpen() ? luaL_loadfile(state_->lua, path.c_str()) : LUA_ERRRUN;
}

int LuaStack::require(std::string_view module) {
    script::Invocation invocation(state_);
    // The global is looked up at each call, so a require that scripts have replaced is the one
    // used.
    if (!invocation.pushGlobalFunction("require")) return LUA_ERRRUN;
    script::pushText(*state_, module);
    return invocation.run(1);
}

void LuaStack::reportError(std::string_view message) {
    script::Invocation(state_).report(message);
}

int LuaStack::memoryKilobytes() {
    const script::Invocation invocation(state_);
    return invocation.isOpen() ? lua_gc(state_->lua, LUA_GCCOUNT, 0) : 0;
}

void LuaStack::interrupt() {
    // No invocation is taken here, because it would wait for the very script that is to be
    // stopped.
    state_->interrupt();
}

void LuaStack::open(const script::Package& package) {
    const script::Invocation invocation(state_);
    if (invocation.isOpen()) state_->classes.open(package);
}

}  // namespace engine
