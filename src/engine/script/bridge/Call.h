#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <lua.hpp>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/script/ScriptHandler.h"
#include "engine/script/bridge/Box.h"
#include "engine/script/bridge/Package.h"

namespace engine::script {

/// One call of a script into native code. Nothing here raises a Lua error: failures are noted, and raised once the
/// call has been left. Function bodies in .pkg files know it as `call`.
class Call {
public:
    static constexpr int kFailed = -1;

    /// Runs the overload that the arguments fit. Gives the number of results, or `kFailed` with the message pushed.
    static int perform(State& state, lua_State* lua, const Member& member, std::span<const Overload> overloads);
    /// The innermost call in the state that this thread entered last, if any.
    static Call* running();

    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    State& state() const { return state_; }

    /// Ends the call in a Lua error when it returns. The first failure stands.
    void fail(std::string_view message);

    /// Passes a plain object that the script made to native code; fails the call if it is not the script's to give.
    bool takeOwnership(Trackable& object);
    /// What scripts call as `retain`, `release` and `autorelease`.
    /// The light userdata that stands for the object while it lives.
    void* addressOf(Trackable& object);
    void retain(Object& object);
    void release(Object& object);
    void autorelease(Object& object);

    // The rest is for generated code. Each reader takes the next argument, and gives false when that does not fit.

    enum class Nil { Refused, Allowed };
    using Cast = Box::Cast;

    bool read(bool& value);
    bool read(double& value) {
        if (nextType() != LUA_TNUMBER) return readCoercedNumber(value);
        value = lua_tonumber(lua_, nextIndex());
        return accept();
    }
    bool read(float& value) {
        double number = 0;
        if (!read(number)) return false;
        value = toFloat(number);
        return true;
    }
    /// Out of range is infinite.
    static float toFloat(double number) {
        if (std::abs(number) > kFloatMax) number = std::copysign(HUGE_VAL, number);
        return static_cast<float>(number);
    }
    bool read(std::string_view& value);
    bool read(std::string& value);
    bool read(const char*& value);
    bool read(void*& value);
    bool read(ScriptHandler& value);
    /// The low bits are those of the integer of that size and signedness.
    bool readInteger(uint64_t& bits, size_t size, bool isSigned);
    bool readObject(void*& object, const std::type_info& type, Cast cast, Nil nil);
    bool readValue(void*& value, const std::type_info& type, Nil nil);
    /// Fails the call unless the script could give the object away or delete it.
    bool checkOwnership(const Trackable& object);
    /// Steps over the next argument if it is nil or absent.
    bool skipOmitted();

    /// When the next argument is a table, hands each element of its array part to `readElement` as the next argument.
    bool isAtTable() const;
    bool readElements(void* list, bool (*readElement)(Call& call, void* list));

    /// False when the arguments cannot fit without coercion, going by their Lua types alone: each parameter's entry
    /// holds the bits `1 << (type + 1)` of the types that it can take then. Always true while coercing.
    template <uint16_t... parameters>
    bool mayFit() {
        if (!coerces_) {
            // Without coercion, `begin` refuses what is left over.
            constexpr int kCount = sizeof...(parameters);
            if (lastArgument_ - next_ >= kCount && member_.kind != Member::Metamethod) return false;
            int index = next_;
            if (!((parameters & (1u << (typeAt(index++) + 1))) && ...)) return false;
        }
        return hasRead_ = true;
    }

    /// True when no argument is left over; from then on, this overload is the one that was called.
    bool begin() {
        // Lua passes unary operators a second operand.
        if (next_ <= lastArgument_ && member_.kind != Member::Metamethod) return beginWithLeftovers();
        beforeResults_ = lua_gettop(lua_);
        return hasBegun_ = true;
    }

    /// The start of a direct overload: `self` as that type, pinned, once the call is found to be `self` and as many
    /// numbers as `numbers` holds, and nothing else; from then on the call has begun. A string that reads as a number
    /// stands for it, as it would in the chooser. Null, with nothing read, for anything else.
    void* beginDirectly(std::span<double> numbers, const std::type_info& type, Cast cast);

    /// Pushes an object that the script owns from now on, or nil.
    void pushOwned(Trackable* object, bool isLocal);
    bool isLocalConstructor() const { return member_.kind == Member::LocalConstructor; }
    /// Pushes a value that lies inside `self`, so that `a.b.c = 1` changes `a`.
    void pushPartOfSelf(void* part, const std::type_info& type);
    void deleteSelf();

private:
    Call(State& state, lua_State* lua, const Member& member);
    ~Call();

    bool performDirectly();
    void choose(std::span<const Overload> overloads);
    void learnTypes();
    bool attempt(std::span<const Overload> overloads, int first);
    int nextIndex() const { return element_ ? element_ : next_; }
    int nextType() const { return element_ ? lua_type(lua_, element_) : typeAt(next_); }
    int typeAt(int index) const {
        if (index > lastArgument_) return LUA_TNONE;
        return index <= kKnownTypes ? knownTypes_[index] : lua_type(lua_, index);
    }
    bool accept() {
        if (!element_) ++next_;
        return true;
    }
    bool readCoercedNumber(double& value);
    bool beginWithLeftovers();
    static constexpr double kFloatMax = std::numeric_limits<float>::max();
    bool refuse(std::string_view expected);
    bool refuse(const std::type_info& expected);
    bool readsAs(int luaType);
    Box* nextBox();
    void endOwnership(Trackable& object);

    State& state_;
    lua_State* lua_ = nullptr;
    const Member& member_;
    Call* outerCall_ = nullptr;
    lua_State* outerLua_ = nullptr;
    size_t outerPins_ = 0;

    // Places on the Lua stack.
    static constexpr int kSelfIndex = 1;
    /// Room for all that the chooser pushes. A direct overload pushes no more than Lua leaves free for any C function.
    static constexpr int kStackReserve = 64;
    int lastArgument_ = 0;
    /// The Lua types of the first arguments, looked up once before the chooser runs: an overload that does not fit
    /// reads them again.
    static constexpr int kKnownTypes = 7;
    int8_t knownTypes_[kKnownTypes + 1] = {};
    int firstArgument_ = 1;
    int next_ = 1;
    int element_ = 0;  // while a table is read, its current element stands in for the next argument
    int beforeResults_ = 0;

    /// Whether numbers and strings may stand for each other, fractions for integers and nil for false.
    bool coerces_ = true;
    bool hasBegun_ = false;
    /// Whether the overload being tried has read anything, which is undone when it does not fit.
    bool hasRead_ = false;
    /// Of all the overloads' objections, the one made furthest into the arguments.
    int refusedAt_ = 0;
    std::string refusal_;
    std::string failure_;
};

}  // namespace engine::script
