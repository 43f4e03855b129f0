/*
 * Sends drags, taps and several fingers over one widget and checks which gestures its recognizers
 * report. A swipe recognizer is attached from script in the fixture and reports through `notes()`.
 * The other kinds are attached by `watch` and report to a C++ listener, which keeps the gesture
 * objects for later checks. Distances, durations and positions are chosen close to the limits, so
 * the numbers matter.
 */
#include "support/ToolkitTest.h"
#include "toolkit/core/Widget.h"
#include "toolkit/gesture/CCPinchGestureRecognizer.h"
#include "toolkit/gesture/PressGestures.h"

namespace CCGUI {
namespace {

using namespace engine;

// Collects reported gestures and holds a reference to each, so they can still be read after the
// recognizer has finished with them.
struct GestureListener : Object {
    void hear(Object* gesture) { heard.emplace_back(gesture); }
    template <class Kind>
    const Kind& last() const {
        // With nothing heard, the index wraps to the largest value and `at` throws; a gesture of
        // another kind makes the cast throw. A wrong report therefore fails the test instead of
        // reading bad memory.
        return dynamic_cast<const Kind&>(*heard.at(heard.size() - 1));
    }

    std::vector<RefPtr<Object>> heard;
};

/// The watched widget, `area`, covers (100, 100) to (500, 400), inside a parent that is not at the origin.
class GestureTest : public test::ToolkitTest {
protected:
    GestureTest() {
        set("area", area_.get());
        // The holder has no size and only shifts the area, so a recognizer that mixed up local and
        // screen coordinates would give wrong results here.
        run(R"(local holder = Widget:create("holder", Point(100, 100), Size(0, 0))
               root:addWidget(holder) holder:addWidget(area)
               swipe = CCSwipeGestureRecognizer:create() area:addChild(swipe)
               swipe:setTargetAndHandler(area, function(g) note(g:getDirection(), g:getLocation().x) end))");
    }

    template <class Kind>
    Kind* watch() {
        // Returns the recognizer so that a test can go on to configure it in the same statement.
        Kind* recognizer = create<Kind>();
        recognizer->setTarget(listener_.get(), &GestureListener::hear);
        area_->addChild(recognizer);
        return recognizer;
    }

    // Members are initialised after the base fixture and before the constructor body, so the
    // toolkit is already set up here and `area_` exists when the body publishes it to the script.
    const RefPtr<Widget> area_ = Widget::create("area", {200, 150}, {400, 300});
    const RefPtr<GestureListener> listener_ = makeRef<GestureListener>();
};

TEST_F(GestureTest, ASwipeIsLongQuickInsideAndInAnAcceptedDirection) {
    // Columns are the accepted directions as bits, the stroke, its number of steps and the
    // expected note. 80 units in 7 steps count, but in 11 they are too slow. (59, 59) is over 83
    // units long, yet neither axis reaches 60, and (70, 90) strays too far sideways. (95, 0) ends
    // at x 505, beyond the area's edge at 500. The noted 410 is where the stroke began.
    const std::tuple<int, Point, int, const char*> cases[] = {
        {1, {80, 0}, 7, "1 410"},   {1, {80, 0}, 11, ""}, {15, {59, 59}, 2, ""},     {4, {70, 90}, 2, ""},
        {15, {-60, 0}, 2, "2 410"}, {15, {95, 0}, 2, ""}, {12, {0, 60}, 2, "4 410"}, {12, {0, -60}, 2, "8 410"}};
    for (const auto& [accepted, stroke, steps, heard] : cases) {
        run("swipe:setDirection(" + std::to_string(accepted) + ")");
        drag({410, 250}, Point(410, 250) + stroke, steps);
        EXPECT_EQ(notes(), heard) << testing::PrintToString(stroke);
    }
}

TEST_F(GestureTest, TouchesOfOtherWidgetsHiddenNodesAndMissingTargetsGiveNothing) {
    // The changes add up from row to row: the cover stays until the next row removes it, and the
    // area stays hidden until it is shown again.
    const std::pair<const char*, const char*> cases[] = {
        {"swipe:setDirection(1) area:setTouchable(true)", "1 200"},
        {"cover = Window:create('cover', Point(200, 200), Size(50, 50)) root:addWidget(cover)", ""},
        {"cover:removeFromParentWidget() area:setVisible(false)", ""},
        {"area:setVisible(true)", "1 200"},
        {"swipe:setTargetAndHandler(nil, noting('never'))", ""}};
    for (const auto& [change, heard] : cases) {
        run(change);
        // A cancelled touch must neither report a swipe nor stop the next one from being
        // recognized.
        press(200, 200);
        touch(TouchPhase::kCancelled, 200, 200);
        drag({200, 200}, {300, 200});
        EXPECT_EQ(notes(), heard) << change;
    }
}

TEST_F(GestureTest, ASwipeCanCancelItsTouchBelowAndItsHandlerMayRemoveIt) {
    TouchPhase below = TouchPhase::kBegan;
    Layer* map = show(Layer::create());
    map->setTouchEnabled(true);
    // The layer stores the latest phase and returns true to claim the touch, so that it also hears
    // how the touch ends.
    map->setTouchHandler([&below](TouchPhase phase, Touch*) { return below = phase, true; });
    run("swipe:setDirection(1)");
    drag({200, 200}, {300, 200});
    EXPECT_EQ(below, TouchPhase::kEnded);

    // Setting the new handler releases the old one, which leaves the count unchanged. The drop by
    // one comes from the swipe removing itself during its own call, so its handler must be freed
    // once that call is over.
    const size_t handlers = ScriptHandler::liveCount();
    run("swipe:setCancelsTouchesInView(true) swipe:setTargetAndHandler(area, function() swipe:removeFromParent() end)");
    drag({200, 200}, {300, 200});
    EXPECT_EQ(below, TouchPhase::kCancelled);
    EXPECT_EQ(ScriptHandler::liveCount(), handlers - 1);
}

TEST_F(GestureTest, APinchIsComparedWithItsFirstMove) {
    watch<CCPinchGestureRecognizer>();
    const auto spread = [](float half) {
        // The fingers move one after the other, so the recognizer sees two moves for each call,
        // with an uneven pair in between.
        moveTo(300 - half, 200, 0);
        moveTo(300 + half, 200, 1);
    };
    // The fingers start 100 apart, and a third one rests nearby without disturbing the pair. The
    // first spread, to 120, only sets the distance to compare with. 140 is then an opening and 80
    // a closing.
    press(250, 200, 0);
    press(350, 200, 1);
    press(300, 300, 2);
    spread(60);
    EXPECT_TRUE(listener_->heard.empty());
    spread(70);
    EXPECT_EQ(listener_->last<CCPinch>().type, kPinchGestureRecognizerTypeOpen);
    spread(40);
    EXPECT_EQ(listener_->last<CCPinch>().type, kPinchGestureRecognizerTypeClose);
    listener_->heard.clear();
    // One unit per finger is too little to report. After the lift, the other finger moves far
    // away, but a pair no longer exists.
    spread(39);
    lift(261, 200, 0);
    moveTo(400, 200, 1);
    EXPECT_TRUE(listener_->heard.empty());
}

TEST_F(GestureTest, ALongPressWaitsItsTime) {
    watch<CCLongPressGestureRecognizer>()->setCancelsTouchesInView(true);
    run("area:touchCancel(noting('cancel'))");
    // The tap ends too early and must not fire later. The press uses another x, so the location
    // shows which touch was reported, and the count of 1 shows that holding on does not repeat the
    // gesture.
    tap(200, 200);
    press(210, 200);
    runFor(0.4);
    EXPECT_TRUE(listener_->heard.empty());
    runFor(1);
    EXPECT_EQ(listener_->heard.size(), 1u);
    EXPECT_EQ(listener_->last<CCLongPress>().location, Point(210, 200));
    EXPECT_EQ(notes(), "cancel");
}

TEST_F(GestureTest, APanReportsEveryMove) {
    watch<CCPanGestureRecognizer>();
    // Three steps give three reports, and the delta is that of the last step, 10, not the whole
    // 30.
    drag({200, 200}, {230, 200}, 3);
    EXPECT_EQ(listener_->heard.size(), 3u);
    EXPECT_EQ(listener_->last<CCPan>().location, Point(230, 200));
    EXPECT_EQ(listener_->last<CCPan>().delta, Point(10, 0));
}

TEST_F(GestureTest, TapsCountOnlyWhenShortCloseAndQuick) {
    watch<CCTapGestureRecognizer>()->setNumberOfTapsRequired(2);
    // The second tap comes too late, the third is 100 units away, and the touch held for six steps
    // is no tap. The tap after that starts a new count, which the one 10 units away completes.
    tap(200, 200);
    runFor(0.3);
    tap(200, 200);
    tap(300, 200);
    drag({300, 200}, {300, 200}, 6);
    tap(300, 200);
    EXPECT_TRUE(listener_->heard.empty());
    tap(310, 200);
    EXPECT_EQ(listener_->last<CCTap>().location, Point(310, 200));
}

}  // namespace
}  // namespace CCGUI
