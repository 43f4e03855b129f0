/*
 * Checks the spotlight mask and the clipped shapes by reading pixels back from the screen and by
 * tapping inside and outside the opening. A plain red picture serves as content, so a pixel is
 * red, shaded or unlit. Masks are animated and need time to settle before their edges are
 * measured.
 */
#include "engine/script/ScriptHandler.h"
#include "support/ToolkitTest.h"

namespace CCGUI {
namespace {

using namespace engine;
using test::kRed;

class MaskTest : public test::ToolkitTest {
protected:
    MaskTest() {
        addPicture("red", test::solidImage(100, 100, kRed));
        run("function picture() return ImageBox:createWithFrameName('picture', 'red') end");
    }
};

TEST_F(MaskTest, TheSpotlightClosesInAndLetsOnlyItsOwnTouchesThrough) {
    // The two literals join without a space, which Lua accepts after a closing parenthesis.
    run("local screen = picture() screen:setContentSize(Size(960, 640)) screen:setPosition(480, 320)"
        "root:addWidget(screen) screen:touchClick(noting('click'))");
    frames();
    // Counted before the first mask exists; the same number at the end shows that the masks
    // released their handlers.
    const size_t handlers = ScriptHandler::liveCount();
    // The opening runs from (100, 100) to (299, 179), the start plus 200 by 80. After one frame
    // the shade has not yet reached (500, 300).
    run("root:setMastPosition(root, 100, 100, 200, 80, function(...) note('outside', select('#', ...)) end)");
    frames();
    EXPECT_EQ(pixel(500, 300), kRed);
    runFor(0.6);
    constexpr Color4B kShaded{105, 0, 0, 255};
    for (const auto& [x, y] : {std::pair(100, 100), {299, 179}}) EXPECT_EQ(pixel(x, y), kRed);
    for (const auto& [x, y] : {std::pair(99, 100), {299, 180}}) EXPECT_EQ(pixel(x, y).r, kShaded.r);
    tap(150, 120);
    tap(10, 10);
    EXPECT_EQ(notes(), "click outside 0");

    // A second call moves the opening and, with 0, drops the old handler, so the tap on the old
    // spot notes nothing.
    run("root:setMastPosition(root, 500, 300, 50, 50, 0)");
    runFor(0.6);
    tap(150, 120);
    EXPECT_EQ(pixel(150, 120).r, kShaded.r);
    EXPECT_EQ(pixel(520, 320), kRed);
    // The handler removes its own mask while it runs. The first tap is spent on that, and the
    // second reaches the picture.
    run("root:addMaskToWidget(root, 0, 0, 5, 5, function() note('done') root:RemoveMask(root) end)");
    tap(150, 120);
    tap(150, 120);
    EXPECT_EQ(notes(), "done click");
    EXPECT_EQ(pixel(900, 600), kRed);
    EXPECT_EQ(ScriptHandler::liveCount(), handlers);
    EXPECT_TRUE(fails("root:addMaskToWidget(nil, 0, 0, 1, 1, 0)", "a mask needs a widget"));
}

TEST_F(MaskTest, ShapesClipTheirContent) {
    run("frame = Widget:create('frame', Point(50, 50), Size(100, 100)) root:addWidget(frame)"
        "circle = root:drawAphaCircle(frame, picture(), 50, 90, -90)");
    frames();
    // A quarter of a circle of radius 50 is about 1963 pixels and one of radius 25 about 491; the
    // tolerance allows for the stepped edge. The equal count over the larger area shows that
    // nothing is drawn outside the quarter.
    EXPECT_NEAR(litPixels({50, 50, 50, 50}), 1930, 40);
    EXPECT_EQ(litPixels({0, 0, 200, 200}), litPixels({50, 50, 50, 50}));
    run("circle:setParm(25, 0, 90)");
    frames();
    EXPECT_NEAR(litPixels({25, 50, 25, 25}), 483, 20);

    // The circle is removed first, so the screen holds only the rectangle, 30 by 20, and the line,
    // 100 by 4.
    run("frame:removeAllChildren() root:drawAphaRect(frame, picture(), 30, 20, 10, 5)"
        "root:addChild(CCLine:create(Point(300, 300), Point(400, 300), 4, Color4B(0, 255, 0, 255)))");
    frames();
    EXPECT_EQ(litPixels({10, 5, 30, 20}), 600);
    EXPECT_EQ(litPixels({0, 0, 960, 640}), 600 + 400);
    EXPECT_EQ(pixel(350, 300), test::kGreen);
    EXPECT_TRUE(fails("root:drawAphaRect(frame, nil, 1, 1, 0, 0)", "content"));
}

}  // namespace
}  // namespace CCGUI
