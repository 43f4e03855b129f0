#pragma once

#include <string>

namespace test {

/// Where the Lua state of a `LuaFixture` leaves its answers.
struct LuaProbe {
    double number = 0;
    std::string text;
    bool expectsError = false;
    std::string errors;
};

LuaProbe& luaProbe();
void noteLuaError(const std::string& message);

}  // namespace test
