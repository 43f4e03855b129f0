#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/script/LuaEngine.h"

namespace test {

/// A fresh main Lua state with every binding group, closed with this object. Derive a fixture from it beside
/// `testing::Test`, or make it a member. Any Lua error that is not asked for, in a handler too, fails the test.
class LuaFixture {
public:
    LuaFixture();
    LuaFixture(const LuaFixture&) = delete;
    LuaFixture& operator=(const LuaFixture&) = delete;
    ~LuaFixture();

    static engine::LuaEngine& lua() { return engine::LuaEngine::shared(); }

    void run(std::string_view chunk) { lua().executeString(chunk); }

    /// The value of an expression. `text` is `tostring` of it, and `truth` is false for nil and false.
    double number(std::string_view expression);
    std::string text(std::string_view expression);
    bool truth(std::string_view expression);

    /// `EXPECT_TRUE(fails("node:addChild(5)", "Node expected"))`: the chunk, or a handler that it sets off, ends in an
    /// error that holds the text.
    testing::AssertionResult fails(std::string_view chunk, std::string_view message);

    template <class Value>
    void set(std::string_view global, const Value& value) {
        lua().setGlobal(global, value);
    }

protected:
    /// For a fixture in which something else opens the groups; it calls `watchForErrors` for each new state.
    struct WithoutState {};
    explicit LuaFixture(WithoutState) { engine::LuaEngine::close(); }
    void watchForErrors();
};

}  // namespace test
