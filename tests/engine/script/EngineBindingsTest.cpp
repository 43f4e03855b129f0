/*
 * Drives the engine through its Lua bindings and checks what comes out in C++. A script builds
 * nodes on a running stage, the test then lets frames or seconds pass, and pixels, Lua values or
 * engine singletons are compared. The Lua globals set up by the fixture are shared by the scripts
 * of a test, so a later check can read what an earlier script or callback left behind. The last
 * test has no expectations of its own beyond surviving hostile calls and the drawing that follows.
 */
#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "engine/io/UserDefaults.h"
#include "engine/script/ScriptHandler.h"
#include "support/LogCapture.h"
#include "support/LuaFixture.h"
#include "support/Stage.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using test::isNear;

class ScriptedGame : public test::StageTest, public test::LuaFixture {
protected:
    ScriptedGame() {
        // The picture is 20 pixels wide, so a sprite that covers more than 10 pixels to either
        // side of its position must have been stretched.
        test::solidImage(20, 20, test::kWhite).savePng(folder_.path("white.png"));
        set("white", folder_.path("white.png"));
        set("font", LW_SAMPLE_FONT);
        // Because show returns the node it was given, scripts can create, place and configure a
        // node in one chained expression.
        run("scene = Director:shared():getRunningScene()\n"
            "function show(node, x, y) node:setPosition(x, y); scene:addChild(node); return node end");
    }

    // Holds the picture that scripts load and doubles as the writable root for the test that
    // stores settings.
    test::TempDir folder_;
};

TEST_F(ScriptedGame, DrawsSpritesClippedLayersAndText) {
    // The stencil is a triangle whose slanted side runs from 100, 0 to 0, 100, so a local point is
    // inside while x + y stays below 100. The render texture is cleared to blue before a layer of
    // half its width is drawn over it; in the reverse order the clear would wipe out the red.
    run(R"(
        show(Sprite:create(white), 50, 50):setColor(Color3B(255, 0, 0))
        show(Scale9Sprite:create(white), 200, 50):setContentSize(Size(100, 40))

        local stencil = DrawNode:create()
        stencil:drawPolygon({Point(0, 0), Point(100, 0), Point(0, 100)}, Color4F(1, 1, 1, 1))
        show(ClippingNode:create(stencil), 300, 0):addChild(ColorLayer:create(Color4B(0, 255, 0, 255)))

        local picture = show(RenderTexture:create(40, 40), 520, 20)
        picture:clear(Color4F(0, 0, 1, 1))
        picture:render(ColorLayer:create(Color4B(255, 0, 0, 255), 20, 40))

        show(Label:create("你好", font, 40), 100, 300)
    )");
    frames();
    // The point 245, 50 is white only if the 100 wide sprite around x = 200 really reaches 250.
    // With the clipping node at 300, 0, the point 320, 20 is local 20, 20 and inside the triangle,
    // while 390, 90 is local 90, 90 and cut away. The 40 wide picture around x = 520 spans 500 to
    // 540, red up to 520 and blue after it.
    const std::tuple<int, int, Color4B> expected[] = {{50, 50, test::kRed},    {245, 50, test::kWhite},
                                                      {320, 20, test::kGreen}, {390, 90, test::kBlack},
                                                      {505, 20, test::kRed},   {535, 20, test::kBlue}};
    for (const auto& [x, y, color] : expected) EXPECT_TRUE(isNear(pixel(x, y), color)) << x << ", " << y;
    // Glyph shapes depend on the font, so the text is judged by how many pixels light up around
    // 100, 300 and not by single points.
    EXPECT_GT(litPixels({50, 270, 100, 60}), 300);
}

TEST_F(ScriptedGame, ActionsAndTimersCallBackAndGoWithTheirNode) {
    // Taken before the script runs, so that the timer, the tween and the final call can be shown
    // to have given back their callbacks.
    const size_t handlers = ScriptHandler::liveCount();
    run(R"(
        ticks = 0
        sprite = show(Sprite:create(white), 0, 0)
        sprite:schedule("tick", function() ticks = ticks + 1 end, 0, 3)
        sprite:runAction(Sequence:create({
            MoveBy:create(0.2, Point(60, 0)),
            Tween:create(0.2, 255, 55, function(node, value) node:setOpacity(value) end),
            CallFunc:create(function(node)
                result = node:getPositionX() .. " " .. node:getOpacity()
                node:removeFromParent()
            end)}))
    )");
    // The sequence needs 0.2 + 0.2 seconds, so one second leaves ample time for its last step,
    // which removes the sprite.
    runFor(1);
    EXPECT_EQ(text("result .. ' ' .. ticks"), "60 55 3");
    // The Lua global still refers to the sprite but does not keep it alive: after its removal a
    // call on it must raise an error that names the method and the class.
    EXPECT_TRUE(fails("sprite:setVisible(true)", "'Node.setVisible': self is a destroyed Sprite"));
    EXPECT_EQ(ScriptHandler::liveCount(), handlers);
}

TEST_F(ScriptedGame, ALayerHearsTheTouchesThatItClaims) {
    // The handler's answer to the first phase decides whether the layer claims the touch. It
    // claims those left of x = 100.
    run(R"(
        heard = {}
        local layer = show(Layer:create(), 0, 0)
        layer:setTouchHandler(function(phase, touch)
            table.insert(heard, (phase == kTouchEnded and "up" or "down") .. touch:getLocation().x)
            return touch:getLocation().x < 100
        end)
        layer:setTouchEnabled(true)
    )");
    tap(50, 10);
    tap(200, 10);
    // The tap at 200 is refused on the way down, so no "up200" follows.
    EXPECT_EQ(text("table.concat(heard, ' ')"), "down50 up50 down200");
}

TEST_F(ScriptedGame, ServicesReachScripts) {
    // Must come before the script stores a setting, so that the file lands in the temporary
    // folder.
    FileUtils::shared().setWritableRoot(folder_.path());
    run(R"(
        UserDefaults:shared():setInteger("level", 12)
        NotificationCenter.addObserver(scene, "news", function(payload) news = payload:get("text") end)
        local payload = Dictionary:create()
        payload:set("text", "hello")
        NotificationCenter.post("news", payload)
    )");
    EXPECT_EQ(UserDefaults::shared().getInteger("level"), 12);
    EXPECT_EQ(text("news"), "hello");
    // Lua counts bytes from 1, so this skips the first byte of the PNG signature and reads the
    // three letters after it.
    EXPECT_EQ(text("FileUtils.read(white):sub(2, 4)"), "PNG");
    EXPECT_EQ(text("ThirdTool:md5('abc')"), "900150983cd24fb0d6963f7d28e17f72");
    // Both services are process-wide and would otherwise carry this test's setting and folder into
    // later tests.
    UserDefaults::shared().reset();
    FileUtils::shared().reset();
}

// Calls every function of every engine class with nil, extreme numbers and unsuitable objects, then draws the outcome.
TEST_F(ScriptedGame, NoArgumentCrashesTheEngine) {
    test::LogCapture log;
    // The loop runs to #values + 1, so its last round passes nil, and unpack gets explicit bounds
    // because a table of nils has no usable length. The objects come last in values, since only
    // the last call in a table constructor expands to all its results. Methods are gathered along
    // the metatable chain, which includes inherited ones. An unmatched retain would keep an object
    // alive, so it is spared. Classes are recognised by sharing Object's retain, and what their
    // create functions return is run or added to the scene.
    run(R"(
        local texture = TextureCache:shared():addImage(white)
        local frame = SpriteFrame:create(texture, Rect(0, 0, 9, 9))
        local function noop() end
        local objects = {
            Node:create(), Layer:create(), Scene:create(), Sprite:create(white), Scale9Sprite:create(white),
            GradientLayer:create(Color4B(), Color4B()), ClippingNode:create(), ScissorNode:create(Size(9, 9)),
            DrawNode:create(), ProgressTimer:create(Sprite:create(white)), RenderTexture:create(8, 8),
            Label:create("a", font, 12), TextField:create("a", font, 12), texture, frame, Animation:create(0.1),
            MoveBy:create(1, Point(1, 1)), CallFunc:create(noop), RepeatForever:create(DelayTime:create(0))}
        local values = {
            0, -1, 0 / 0, math.huge, -1e30, 2 ^ 31, true, "", noop, {}, Point(0 / 0, 1e38), Size(-1, 1e30),
            Rect(-1e30, 0 / 0, 1e38, -1), Color4F(0 / 0, -1, 9, 1), unpack(objects)}
        __G__TRACKBACK__ = noop -- refusing an argument is no failure here
        local spared = {retain = true, saveToFile = true}

        local function abuse(subject, method)
            local function try(...)
                local succeeded, result = pcall(method, subject, ...)
                if succeeded and tolua.cast(result, "Action") then scene:runAction(result) end
                if succeeded and type(subject) == "table" and tolua.cast(result, "Node") then
                    pcall(scene.addChild, scene, result)
                end
            end
            for index = 1, #values + 1 do
                local value = values[index]
                for count = 1, 7 do try(unpack({value, value, value, value, value, value, value}, 1, count)) end
                for _, number in ipairs({0 / 0, -1, 1e30}) do
                    try(number, value)
                    try(value, number)
                end
            end
        end

        for _, object in ipairs(objects) do
            pcall(scene.addChild, scene, object)
            local class = getmetatable(object)
            while class do
                for name, method in pairs(class) do
                    if type(method) == "function" and not spared[name] and not name:find("^create") then
                        abuse(object, method)
                    end
                end
                class = getmetatable(class)
            end
        end
        for _, class in pairs(_G) do
            if type(class) == "table" and class.retain == Object.retain then
                for name, method in pairs(class) do
                    if name:find("^create") then abuse(class, method) end
                end
            end
        end
        for _, object in ipairs(objects) do
            if tolua.cast(object, "Node") then
                object:removeFromParent()
                object:setVisible(true)
                scene:addChild(object)
            end
        end
        Node:setGlobalGray(0)
    )");
    // The script has put the abused nodes back on stage and made them visible, because the calls
    // may have hidden or detached them. Drawing them now exercises whatever odd state the accepted
    // arguments left.
    frames(3);
}

}  // namespace
