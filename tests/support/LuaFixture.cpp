/*
 * Runs Lua code in the shared engine and brings results back through a single LuaProbe.
 * Expressions are wrapped in a call that stores their value there. Errors pass through the global
 * traceback function to `noteLuaError`, which collects them while `fails` runs and otherwise fails
 * the test.
 */
#include "support/LuaFixture.h"

#include <cmath>

#include "app/bindings/Groups.h"
#include "engine/core/AutoreleasePool.h"
#include "support/LuaProbe.h"

namespace bindings {
void openTestSupport(engine::LuaStack& stack);
}

namespace test {

LuaProbe& luaProbe() {
    static LuaProbe probe;
    return probe;
}

void noteLuaError(const std::string& message) {
    if (luaProbe().expectsError) {
        // Drops the traceback, so that `fails` matches the message alone.
        luaProbe().errors += message.substr(0, message.find("\nstack traceback:")) + '\n';
    } else {
        ADD_FAILURE() << "Lua error: " << message;
    }
}

LuaFixture::LuaFixture() : LuaFixture(WithoutState()) {
    // The delegated constructor has closed the earlier state, so the groups open in a fresh one.
    bindings::openAllGroups(lua());
    watchForErrors();
}

void LuaFixture::watchForErrors() {
    bindings::openTestSupport(lua());
    run("function __G__TRACKBACK__(message) LuaProbe.error(debug.traceback(tostring(message), 2)) end");
}

LuaFixture::~LuaFixture() {
    engine::LuaEngine::close();
    // Drained last, to include whatever closing the state leaves in the pool.
    engine::AutoreleasePool::current().drain();
}

double LuaFixture::number(std::string_view expression) {
    // Remains if the chunk fails; NaN equals nothing, so no stale value can pass a check, and
    // `truth` gives false.
    luaProbe().number = std::nan("");
    // The inner parentheses keep just the first of several returned values.
    run("LuaProbe.number((" + std::string(expression) + "))");
    return luaProbe().number;
}

std::string LuaFixture::text(std::string_view expression) {
    luaProbe().text.clear();
    run("LuaProbe.text(tostring((" + std::string(expression) + ")))");
    return luaProbe().text;
}

bool LuaFixture::truth(std::string_view expression) {
    return number("(" + std::string(expression) + ") and 1 or 0") == 1;
}

testing::AssertionResult LuaFixture::fails(std::string_view chunk, std::string_view message) {
    LuaProbe& probe = luaProbe();
    probe.errors.clear();
    probe.expectsError = true;
    // Under a name of its own: a chunk named by its text would put that text into every message.
    lua().executeBuffer(engine::asBytes(chunk), "chunk");
    probe.expectsError = false;
    if (probe.errors.empty()) return testing::AssertionFailure() << "no error in: " << chunk;
    if (probe.errors.find(message) != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "another error: " << probe.errors;
}

}  // namespace test
