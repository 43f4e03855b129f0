/*
 * Keeps Lua functions callable from native code. A filled handler points to a Reference, which
 * holds a slot in a State and a share of that State; calls go through the slot, while equality
 * compares the function itself. An empty handler has no Reference, so state() and slot() may be
 * used only after a check for one.
 */
#include "engine/script/ScriptHandler.h"

#include <atomic>

#include "engine/script/bridge/State.h"

namespace engine {
namespace {
std::atomic<size_t> liveHandlers = 0;
std::atomic<int> lastHandlerId = 0;
}  // namespace

struct ScriptHandler::Reference {
    Reference(script::State& owner, int index)
        : state(owner.shared_from_this()), function(lua_topointer(owner.lua, index)), slot(owner.keep(index)) {
        ++liveHandlers;
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    ~Reference() {
        state->letGo(slot);
        --liveHandlers;
    }

    // This share keeps the State object in existence until the destructor has let go of the slot.
    std::shared_ptr<script::State> state;
    const void* function = nullptr;
    int slot = LUA_NOREF;
    // Counting starts at 1, which leaves 0 to mean an empty handler.
    int id = ++lastHandlerId;
};

ScriptHandler::ScriptHandler(script::State& state, int index) : reference_(std::make_shared<Reference>(state, index)) {}

int ScriptHandler::apply(std::span<const Argument> arguments) const {
    if (!reference_) return 0;
    script::Invocation invocation(state());
    return invocation.pushFunction(slot()) ? invocation.apply(arguments) : 0;
}

int ScriptHandler::id() const {
    return reference_ ? reference_->id : 0;
}

bool ScriptHandler::operator==(const ScriptHandler& other) const {
    if (!reference_ || !other.reference_) return reference_ == other.reference_;
    return state() == other.state() && reference_->function == other.reference_->function;
}

size_t ScriptHandler::liveCount() {
    return liveHandlers;
}

const std::shared_ptr<script::State>& ScriptHandler::state() const {
    return reference_->state;
}

int ScriptHandler::slot() const {
    return reference_->slot;
}

void script::pushHandler(State& state, const ScriptHandler& handler) {
    // A slot has a meaning only in the State that gave it, so a handler of another State becomes
    // nil.
    if (handler && handler.state().get() == &state) {
        lua_rawgeti(state.lua, LUA_REGISTRYINDEX, handler.slot());
    } else {
        lua_pushnil(state.lua);
    }
}

}  // namespace engine
