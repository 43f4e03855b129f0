/*
 * Runs the launcher with small Lua scenes and recorded input, and judges it by the pixels of the
 * last frame and the lines that the scripts print. Scenes place nodes from the bottom left, while
 * input and screenshots count from the top left, so at 640 high a node at y 540 is looked for in
 * row 100. A replay line holds a frame number, an event and its values.
 */
#include <gmock/gmock.h>

#include "e2e/DesktopShell.h"
#include "support/Stage.h"

namespace test {
namespace {

using engine::Image;
using testing::ElementsAre;

// Each node tests one thing in a place of its own: an action, scale-9 stretching, a stencil, text
// and touches. The mark follows the finger with its lower left corner.
constexpr char kScene[] = R"(
    local scene = LWGameSimulator:sharedGameSimulator():getPresenterScene()
    local function show(node, x, y)
        node:setPosition(x, y)
        scene:addChild(node)
        return node
    end

    show(Sprite:create("framed.png"), 100, 540):runAction(MoveBy:create(0.1, Point(100, 0)))
    show(Scale9Sprite:create("framed.png"), 500, 540):setPreferredSize(Size(200, 100))

    local stencil = DrawNode:create()
    stencil:drawSector(Point(100, 100), 50, 0, 360, Color4F(1, 1, 1, 1))
    show(ClippingNode:create(stencil), 0, 200):addChild(ColorLayer:create(Color4B(0, 0, 255, 255), 200, 200))

    show(Label:create("田", "WRYH.ttf", 100), 500, 300)

    local mark = show(ColorLayer:create(Color4B(255, 255, 255, 255), 20, 20), 0, 0)
    mark:setTouchHandler(function(_, touch)
        mark:setPosition(touch:getLocation())
        return true
    end)
    mark:setTouchEnabled(true)
)";

/// 30 x 30: green, in a red frame 10 pixels wide.
std::string framedPng() {
    Image picture = solidImage(30, 30, kRed);
    picture.paste(solidImage(10, 10, kGreen), 10, 10);
    const TempDir folder;
    EXPECT_TRUE(picture.savePng(folder.path("picture.png")));
    return folder.read("picture.png");
}

Files artAssets() {
    return {{"framed.png", framedPng()}, {"WRYH.ttf", readFile(LW_SAMPLE_FONT)}};
}

/// How many separate bright stretches a row crosses.
int strokesAcross(const Image& picture, int y, int left, int right) {
    // Counts the steps from dark to bright: dark, bright, bright, dark, bright gives 2. A stretch
    // already bright at the left edge is not counted, and the pixel at right is read too.
    int strokes = 0;
    for (int x = left; x < right; ++x) strokes += picture.pixelAt(x, y).r < 128 && picture.pixelAt(x + 1, y).r >= 128;
    return strokes;
}

TEST(ShellDrawing, AScriptsSceneIsOnTheScreenAndSurvivesALostContext) {
    DesktopShell shell;
    ShellRun run = {.assets = artAssets(),
                    .base = {{"base/Init.lua", kScene}},
                    .replay = "2 down 0 700 500\n3 move 0 800 550\n4 up 0 800 550\n",
                    .frames = 8};
    const ShellResult first = shell.run(run);
    ASSERT_EQ(first.exitCode, 0);
    // The scale-9 sprite spans 400 to 600 across. Its border keeps 10 pixels, so 405 is red and
    // 430 green; plain stretching would make the border 66 wide and 430 red. The stencil's circle
    // has its centre in pixel 100, 340 and a radius of 50. The point 145, 385 is about 64 away,
    // yet within the square around the circle, so a clip to that square would show blue there.
    const std::tuple<const char*, int, int, engine::Color4B> pixels[] = {
        {"where the sprite started", 100, 100, kBlack},
        {"where it has moved", 200, 100, kGreen},
        {"the scale-9 border, unstretched", 405, 100, kRed},
        {"the scale-9 middle, stretched", 430, 100, kGreen},
        {"inside the stencil", 100, 340, kBlue},
        {"outside the stencil", 145, 385, kBlack},
        {"where the finger came down", 710, 490, kBlack},
        {"where it left", 810, 540, kWhite},
    };
    for (const auto& [what, x, y, color] : pixels) EXPECT_TRUE(isNear(first.screenshot.pixelAt(x, y), color)) << what;
    // The label's centre is in row 340; 15 pixels above it the row crosses the uprights and misses
    // the middle bar.
    EXPECT_EQ(strokesAcross(first.screenshot, 325, 430, 570), 3) << "the character's three uprights";

    // The same run, but the context is lost while the finger is down and again in the last frame,
    // so the final picture depends on restored resources. It must match the first exactly.
    run.replay += "3 lose-context\n8 lose-context\n";
    const ShellResult second = shell.run(run);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(shareDiffering(first.screenshot, second.screenshot, 0), 0);
}

TEST(ShellDrawing, FingersAndTextReachScriptsUntilTheyEndTheGame) {
    const std::string script = R"(
        local scene = LWGameSimulator:sharedGameSimulator():getPresenterScene()
        local layer = ColorLayer:create(Color4B(0, 0, 255, 255))
        local field = TextField:create("", "WRYH.ttf", 20)
        scene:addChild(layer)
        scene:addChild(field)
        layer:setTouchHandler(function(phase, touch)
            local at = touch:getLocation()
            print(string.format("touch: %d %d %d %d", phase, touch:getID(), at.x, at.y))
            if phase == kTouchBegan then field:attachWithIME() end
            if phase == kTouchCancelled then
                print("typed: " .. field:getString())
                Application:shared():getGameClient():exitGame()
            end
            return true
        end)
        layer:setTouchEnabled(true)
    )";
    // The huge number of frames means that the script has to end the run, which it does when
    // finger 1 is cancelled. The touch of frame 6 must not be reported any more.
    const ShellResult result = DesktopShell().run(
        {.assets = artAssets(),
         .base = {{"base/Init.lua", script}},
         .replay = "2 down 0 10 20\n2 down 1 30 40\n3 text a 中😀\n3 backspace\n3 text 文\n3 enter\n3 text late\n"
                   "4 up 0 10 20\n5 cancel 1 30 40\n6 down 2 0 0\n",
         .frames = 1'000'000'000,
         .options = {"--size", "480x320"}});
    EXPECT_EQ(result.exitCode, 0);
    // The surface is half the design size: 10, 20 from the top left becomes 20 across and 640 - 40
    // = 600 up. An "up" arrives as phase 2, a cancel as 3.
    EXPECT_THAT(result.linesAfter("touch: "), ElementsAre("0 0 20 600", "0 1 60 560", "2 0 20 600", "3 1 60 560"));
    // The backspace removes the whole emoji, and enter ends the typing, so "late" is not added.
    EXPECT_THAT(result.linesAfter("typed: "), ElementsAre("a 中文"));
    EXPECT_TRUE(isNear(result.screenshot.pixelAt(400, 100), kBlue));
}

TEST(ShellDrawing, TheDesignSizeFollowsTheSurfacesShape) {
    // The points keep the surface's proportions: 400 x 300 and 960 x 720 are both 4:3, 400 x 200
    // and 1280 x 640 both 2:1.
    const std::pair<std::string, std::string> cases[] = {
        {"800x640", "800 640"}, {"400x300", "960 720"}, {"400x200", "1280 640"}};
    const Files assets = {
        {"platform.lua", "local s = Director:shared():getWinSize() print('points: ' .. s.width .. ' ' .. s.height)"}};
    for (const auto& [surface, points] : cases) {
        const ShellResult result = DesktopShell().run({.assets = assets, .frames = 1, .options = {"--size", surface}});
        EXPECT_THAT(result.linesAfter("points: "), ElementsAre(points));
    }
}

TEST(ShellDrawing, TheSampleIsTheDefaultPackage) {
    const ShellResult result = DesktopShell().run({});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.log, testing::Not(testing::HasSubstr("stack traceback")));
    // More than half of the picture has to differ from black, which a run that drew nothing would
    // not reach.
    EXPECT_GT(shareDiffering(result.screenshot, solidImage(kScreenWidth, kScreenHeight, kBlack)), 0.5);
}

TEST(ShellDrawing, TheScreenshotHoldsTheLastFrame) {
    // The touch comes in frame 8 of 8, so the picture is red only if input is handled before that
    // frame is drawn and the screenshot is taken after it.
    const ShellResult result = DesktopShell().run({.base = {{"base/Init.lua", R"(
        local layer = ColorLayer:create(Color4B(0, 0, 255, 255))
        LWGameSimulator:sharedGameSimulator():getPresenterScene():addChild(layer)
        layer:setTouchHandler(function() layer:setColor(Color3B(255, 0, 0)) return true end)
        layer:setTouchEnabled(true)
    )"}},
                                                   .replay = "8 down 0 10 20\n",
                                                   .frames = 8});
    EXPECT_TRUE(isNear(result.screenshot.pixelAt(400, 100), kRed)) << "the touch of the last frame shows";
}

}  // namespace
}  // namespace test
