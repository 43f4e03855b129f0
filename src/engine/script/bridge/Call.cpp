/*
 * Carries a script's call into native code and turns its outcome into Lua results or an error
 * message. perform tries the member's direct overload first, then the chooser, which runs
 * overloads until one begins or the call fails. Meanwhile the State points to the running Call and
 * its Lua thread, and the destructor restores the outer ones, so calls nest. Ownership is kept in
 * the State's holdings, which have to agree with the isLocal flag of the object's box.
 */
#include "engine/script/bridge/Call.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/script/ScriptError.h"
#include "engine/script/bridge/State.h"

namespace engine::script {
namespace {

constexpr std::string_view kNotRetained = "the script holds no reference to this object";

bool isClassTable(lua_State* lua, int index) {
    if (!lua_istable(lua, index)) return false;
    lua_pushliteral(lua, "__index");
    lua_rawget(lua, index);
    const bool indexesItself = lua_rawequal(lua, index, -1);
    lua_pop(lua, 1);
    return indexesItself;
}

}  // namespace

// The calling Lua thread may be a coroutine, so state.lua is switched to it for the length of the
// call; what is pushed through the State then lands on the right stack.
inline Call::Call(State& state, lua_State* lua, const Member& member)
    : state_(state),
      lua_(lua),
      member_(member),
      outerCall_(std::exchange(state.runningCall, this)),
      outerLua_(std::exchange(state.lua, lua)),
      outerPins_(state.objects.pinCount()),
      lastArgument_(lua_gettop(lua)) {}

inline Call::~Call() {
    state_.objects.unpinTo(outerPins_);
    state_.lua = outerLua_;
    state_.runningCall = outerCall_;
}

Call* Call::running() {
    const State* state = State::entered();
    return state ? state->runningCall : nullptr;
}

/// True when the member's direct overload took the call, or failed it.
inline bool Call::performDirectly() {
    // A worker is turned away here without a message; choose then reports it.
    if (!member_.direct || (state_.isWorker && !member_.anyThread)) return false;
    member_.direct(*this);
    return hasBegun_ || !failure_.empty();
}

int Call::perform(State& state, lua_State* lua, const Member& member, std::span<const Overload> overloads) {
    // Has to come before the Call is built, since its constructor overwrites state.lua.
    if (!state.lua) return 0;
    Call call(state, lua, member);
    try {
        if (!call.performDirectly()) call.choose(overloads);
    } catch (const std::exception& exception) {
        call.fail(exception.what());
    }
    // Destructors that this runs may still fail the call.
    state.objects.unpinTo(call.outerPins_);
    // If the stack held 3 values when the overload began and holds 5 now, there are 2 results.
    if (call.failure_.empty()) return lua_gettop(lua) - call.beforeResults_;
    pushText(state, call.failure_);
    return kFailed;
}

void Call::choose(std::span<const Overload> overloads) {
    if (state_.isWorker && !member_.anyThread) return fail("it can be called only from the main Lua state");
    if (!lua_checkstack(lua_, kStackReserve)) return fail("stack overflow");
    // Needed before any overload is tried: typeAt trusts the array, whose initial zeros would read
    // as LUA_TNIL.
    learnTypes();

    // A static function may be called with a dot, with a colon on its class, or with a colon on an instance.
    const bool isStatic = member_.kind == Member::Static || member_.kind == Member::Constructor || isLocalConstructor();
    // For `Class:f(x)` the class table is at 1 and x at 2, so reading starts at 2. For
    // `Class.f(x)` it starts at 1. For `object:f(x)` it starts at 1 as well, in case the object is
    // meant as an argument, and then at 2.
    if (isStatic && isClassTable(lua_, 1)) {
        if (attempt(overloads, 2)) return;
    } else if (attempt(overloads, 1) || (isStatic && Box::at(lua_, 1) && attempt(overloads, 2))) {
        return;
    }
    fail(refusal_);
}

void Call::learnTypes() {
    for (int index = 1; index <= std::min(lastArgument_, kKnownTypes); ++index) {
        knownTypes_[index] = static_cast<int8_t>(lua_type(lua_, index));
    }
}

/// An overload that fits exactly comes before one that fits after coercion.
bool Call::attempt(std::span<const Overload> overloads, int first) {
    firstArgument_ = member_.kind == Member::Method || member_.kind == Member::Field ? first + 1 : first;
    for (const bool coerces : {false, true}) {
        // A single overload has no rival to be ranked against, so it is tried once, with coercion.
        // Two overloads get up to four tries.
        if (!coerces && overloads.size() == 1) continue;
        coerces_ = coerces;
        for (const Overload overload : overloads) {
            next_ = first;
            hasRead_ = false;
            overload(*this);
            // True means that the search is over, not that the call succeeded: after a failure no
            // other overload may run.
            if (hasBegun_ || !failure_.empty()) return true;
            if (!hasRead_) continue;
            // A refused overload may have pinned objects and pushed values, and the next one must
            // find only the arguments.
            state_.objects.unpinTo(outerPins_);
            lua_settop(lua_, lastArgument_);
        }
    }
    return false;
}

bool Call::beginWithLeftovers() {
    // With arguments 2 and 3 left over, a nil at 2 is stepped over, but a number at 3 still
    // refuses the overload.
    while (next_ <= lastArgument_) {
        // A trailing nil is dropped only when no overload has a parameter for it.
        if (!coerces_ || !skipOmitted()) return refuse("no value");
    }
    beforeResults_ = lua_gettop(lua_);
    return hasBegun_ = true;
}

void Call::fail(std::string_view message) {
    if (failure_.empty()) failure_ = format("error in function '%s': ", member_.fullName).append(message);
}

bool Call::checkOwnership(const Trackable& object) {
    if (!state_.holdings.has(object)) {
        fail("the script does not own this object");
    } else if (state_.objects.timesPinned(object) > 1) {
        fail("the object is in use");
    }
    // An earlier failure of the call also gives false here, even if the object itself passes.
    return failure_.empty();
}

bool Call::takeOwnership(Trackable& object) {
    if (!checkOwnership(object)) return false;
    // The hold has to go first, because endOwnership looks at what is left. If the script had two
    // holds, one remains and the box keeps its flag.
    state_.holdings.remove(object);
    endOwnership(object);
    return true;
}

/// Once the script's last hold is gone, the collector has nothing to give back.
void Call::endOwnership(Trackable& object) {
    if (state_.holdings.has(object)) return;
    state_.objects.push(object).isLocal = false;
    lua_pop(lua_, 1);
}

void* Call::addressOf(Trackable& object) {
    return state_.objects.addressOf(object);
}

void Call::retain(Object& object) {
    if (object.isBeingDestroyed()) return fail("the object is being destroyed");
    object.retain();
    state_.holdings.add(object);
}

void Call::release(Object& object) {
    if (!state_.holdings.remove(object)) return fail(kNotRetained);
    endOwnership(object);
    // Comes last, since it may destroy the object, which endOwnership still needs.
    object.release();
}

void Call::autorelease(Object& object) {
    if (!state_.holdings.remove(object)) return fail(kNotRetained);
    endOwnership(object);
    object.autorelease();
}

void Call::pushOwned(Trackable* object, bool isLocal) {
    if (!object) return pushNil(state_);
    state_.holdings.add(*object);
    state_.objects.push(*object).isLocal = isLocal;
}

void Call::pushPartOfSelf(void* part, const std::type_info& type) {
    // The box gets no storage for a value; it is pointed into self, so that writes through it
    // change self.
    pushValueStorage(state_, type, 0, nullptr);
    Box& box = *Box::at(lua_, -1);
    box.value = part;
    // Under a key that no script can name, the part keeps the whole from the collector.
    box.pushFields(lua_, lua_gettop(lua_));
    lua_pushlightuserdata(lua_, &box);
    lua_pushvalue(lua_, kSelfIndex);
    lua_rawset(lua_, -3);
    lua_pop(lua_, 1);
}

void Call::deleteSelf() {
    Box* box = Box::at(lua_, kSelfIndex);
    if (!box) return fail("the script does not own this object");
    if (box->value) {
        box->value = nullptr;  // an outer call may still be using it, so the collector destroys it
    } else if (box->counted) {
        // Only the script's hold is dropped: an object that native code retains as well lives on.
        release(*box->counted);
    } else if (checkOwnership(*box->object)) {
        state_.holdings.giveBack(*box->object);
    }
}

}  // namespace engine::script

void engine::failScriptCall(std::string_view message) {
    script::Call* call = script::Call::running();
    // Outside any call there is no script to receive the error, so the message goes to the log.
    call ? call->fail(message) : logLine(message);
}
