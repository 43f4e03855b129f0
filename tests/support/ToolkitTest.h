#pragma once

#include "support/AppPackage.h"
#include "support/LogCapture.h"
#include "support/LuaFixture.h"
#include "support/Stage.h"

namespace test {

/// A running scene with the widget root in it, a Lua state, and the font "WRYH.ttf" in the writable root. In Lua,
/// `root` is the middle layer, `note(...)` adds its arguments to what `notes` gives, and `noting(word)` is a handler
/// that notes the word.
class ToolkitTest : public testing::Test, protected AppPackage, protected Stage, protected LuaFixture {
protected:
    /// The files go into the application package.
    explicit ToolkitTest(const Files& assets = {});
    ~ToolkitTest() override;

    /// What scripts have noted since the last call, separated by spaces.
    std::string notes();

    /// Makes the picture available as a sprite frame of that name.
    static void addPicture(const std::string& name, engine::Image image);
    /// Writes a file that the toolkit can load by the returned path.
    std::string file(std::string_view name, std::string_view content) const { return writable().write(name, content); }

    /// A press, a move of `steps` frames and a lift.
    static void drag(engine::Point from, engine::Point to, int steps = 5);

    LogCapture log;
};

}  // namespace test
