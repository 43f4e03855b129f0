/*
 * Checks actions that move, turn or shake a node, and a card that flips between two pictures. The
 * actions are created in Lua and then advanced from C++ by exact amounts of time, so that
 * positions can be compared with values worked out by hand. The card test also follows the order
 * and number of its callbacks through notes, which empties the list at each reading.
 */
#include "support/ToolkitTest.h"

namespace {

using namespace engine;

class MotionTest : public test::ToolkitTest {
protected:
    // Runs a copy of the action, so a copy that loses a parameter fails too. Each call replaces
    // the Lua global, but the returned pointer stays with its own node.
    Node* start(const std::string& action) {
        Node* node = show(Node::create(), 100, 0);
        set("node", node);
        run("node:runAction(" + action + ":copy())");
        return node;
    }
};

TEST_F(MotionTest, EachPathPassesItsQuarterPointAndItsEnd) {
    // For the first curve a quarter of the time gives x = 100 * 0.84375 + 164 * 0.15625 = 110 and
    // y = 64 * 0.5625 = 36. The circles have centre 10, 20 and radii 30 and 40, and the last
    // argument shifts the start by a fraction of a turn. In the final case the distance from the
    // centre goes from 100 to 110 and then 120.
    const std::tuple<const char*, Point, Point> cases[] = {
        {"LWBezierTo:create(1, 100, 64, 164, 64, 164, 0)", {110, 36}, {164, 0}},
        {"LWShellAction:create(1, 100, 64, 164, 64, 164, 0)", {110, 36}, {164, 0}},
        {"LWCircleAction:create(1, 10, 20, 30, 40, 0)", {10, 60}, {40, 20}},
        {"LWCircleAction:create(1, 10, 20, 30, 40, 0.25)", {-20, 20}, {10, 60}},
        {"LWCircleMoveAct:create(1, Point(0, 0), 0.1, 360)", {0, 110}, {120, 0}}};
    for (const auto& [action, quarter, end] : cases) {
        const Node* node = start(action);
        Scheduler::shared().update(0.25f);
        EXPECT_LT(node->getPosition().distanceTo(quarter), 0.01f) << action;
        Scheduler::shared().update(0.75f);
        EXPECT_LT(node->getPosition().distanceTo(end), 0.01f) << action;
    }
}

TEST_F(MotionTest, AShellPointsAlongItsFlightAndAShakeEndsWhereItBegan) {
    const Node* shell = start("LWShellAction:create(1, 100, 64, 164, 64, 164, 0)");
    const Node* shaken = start("CCShake:createWithStrength(1, 10, 0)");
    float widest = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        Scheduler::shared().update(1.0f / 30);
        if (frame == 1 || frame == 30) {
            // The first step goes about 0.21 right and 6.19 up, which is 88 degrees from level and
            // negative because it climbs. The last step mirrors it downwards.
            EXPECT_NEAR(shell->getRotation(), frame == 1 ? -88 : 88, 1);
        }
        // The permitted offset grows with time, to about 5 at frame 15 and 10 at the end.
        EXPECT_LE(shaken->getPosition().distanceTo({100, 0}), 10.01f * frame / 30);
        widest = std::max(widest, std::abs(shaken->getPositionX() - 100));
    }
    EXPECT_GT(widest, 1);
    EXPECT_EQ(shaken->getPosition(), Point(100, 0));
}

TEST_F(MotionTest, ACardFlipsAnyNumberOfTimesWithoutPilingUp) {
    addPicture("face", test::solidImage(100, 100, test::kRed));
    addPicture("back", test::solidImage(200, 200, test::kBlue));
    addPicture("badge", test::solidImage(152, 76, test::kGreen));
    run(R"(card = CardSprite:create("face", "back", 0.2) card:setPosition(300, 300) root:addChild(card)
           card:addImage("badge", Point(0, 0)) card:addImage("absent", Point(0, 0))
           card:addText("汉", ccc3(255, 255, 255), Point(0, 70), 20) card:setCard() card:setCardHandler(noting("flipped")))");
    for (int round = 0; round < 2; ++round) {
        run("card:openCard()");
        runFor(0.2);
        // The face is half as large as the back, and the badge shrinks with it to 76 by 38. It
        // therefore covers 262 to 338 across and 281 to 319 up, which puts the first point inside
        // and the other two just outside.
        EXPECT_EQ((std::vector{pixel(336, 317), pixel(340, 300), pixel(300, 321)}),
                  (std::vector{test::kGreen, test::kRed, test::kRed}));
        run("card:openCard() card:closeCard()");
        runFor(0.2);
        EXPECT_EQ(pixel(300, 300), test::kBlue);
        // One report comes from the first flip and two from the pair started together, of which
        // the second replaced the first.
        EXPECT_EQ(notes(), "flipped flipped flipped");
        EXPECT_EQ(number("card:getChildrenCount()"), 3);
    }
    // A flip replaced halfway still reports, at its own end, whatever becomes of the card's own actions.
    run("card:openCard()");
    runFor(0.1);
    run("card:closeCard() card:stopAllActions()");
    // Now 0.25 seconds after the opening: its end at 0.2 has passed, while the closing, begun at
    // 0.1, lasts until 0.3.
    runFor(0.15);
    EXPECT_EQ(notes(), "flipped");
    runFor(0.1);
    EXPECT_EQ(notes(), "flipped");
    EXPECT_EQ(pixel(300, 300), test::kBlue);
    run("card:init('absent', 'back', 0.2) card:openCard()");
    runFor(0.3);
    EXPECT_EQ(notes(), "");
    run("card:init('face', 'absent', 0.2) card:openCard()");
    runFor(0.2);
    EXPECT_EQ(pixel(336, 317), test::kRed) << "no back, so no overlays";
    EXPECT_EQ(notes(), "flipped");
    EXPECT_EQ(number("card:getChildrenCount()"), 1);
}

}  // namespace
