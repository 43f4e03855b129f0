/*
 * Tests the toolkit's compound controls, from windows and tabs to pickers, cool-downs and
 * joysticks, through touches, frames and pixels. Widgets are placed by their centre under the Lua
 * global `root`, and their handlers write notes that the test compares as one string. Several
 * tests let a handler remove the control that is calling it, and then check through a weak pointer
 * or `tolua.isnull` that the object is gone. Many steps build on the state left by the step
 * before, so their order matters.
 */
#include "support/ToolkitTest.h"
#include "toolkit/control/ComboBox.h"
#include "toolkit/control/NumberPicker.h"
#include "toolkit/control/TabControl.h"
#include "toolkit/image/ImageTexture.h"

namespace CCGUI {
namespace {

using namespace engine;
using test::kGreen;
using test::kRed;

/// The picture "red" is 100 x 100; "two" is 60 x 50, red above green.
class ControlsTest : public test::ToolkitTest {
protected:
    ControlsTest() {
        addPicture("red", test::solidImage(100, 100, kRed));
        Image two = test::solidImage(60, 50, kRed);
        two.paste(test::solidImage(60, 25, kGreen), 0, 25);
        addPicture("two", two);
        run("function add(widget, x, y) widget:setPosition(x, y) root:addWidget(widget) return widget end");
    }

    /// 400 x 300 at the screen's corner, with three tabs.
    TabControl* tabs(TabType type) {
        // The tabs have empty titles. Centred at (200, 150), the control fills the area from (0,
        // 0) to (400, 300), so its own coordinates are also screen coordinates.
        TabControl* control = TabControl::create("tabs", type);
        control->setButtonOffset(10);
        for (int i = 0; i < 3; ++i) control->addTab("");
        control->setContentSize({400, 300});
        set("tabs", control);
        run("add(tabs, 200, 150)");
        return control;
    }
};

// The tap at x = 120 falls on the window and must go no further. The one at x = 60 is left of it
// and gives the single note.
TEST_F(ControlsTest, AWindowKeepsTouchesFromWhatLiesBelow) {
    run("add(Widget:create('below'), 100, 100):touchClick(noting('below')) add(Window:create('dialog'), 150, 100)");
    tap(120, 100);
    tap(60, 100);
    EXPECT_EQ(notes(), "below");
}

TEST_F(ControlsTest, TabsStandAlongTheirEdge) {
    // The numbers fit buttons of 60 x 25 that are 5 apart. Along the top the second centre is at
    // 10 + 60 + 5 + 30 = 105, and 300 - 12.5 = 287.5 high; on the left it is at 300 - 10 - 25 - 5
    // - 12.5 = 247.5. The page gets what the buttons leave, except with the overlay, where it
    // keeps the full height.
    const std::tuple<TabType, Point, Rect> cases[] = {{kTabTop, {105, 287.5f}, {0, 0, 400, 275}},
                                                      {kTabLeft, {30, 247.5f}, {60, 0, 340, 300}},
                                                      {kTabTopOverlay, {105, 287.5f}, {0, 0, 400, 300}}};
    for (const auto& [type, secondButton, page] : cases) {
        const TabControl* control = tabs(type);
        EXPECT_EQ(control->getTabButton(1)->getPosition(), secondButton);
        EXPECT_EQ(control->getTabContents(2)->boundingBox(), page);
        // Tabs are named by their index, counted from 0.
        EXPECT_STREQ(control->getTabButton(2)->getName(), "2");
    }
}

TEST_F(ControlsTest, ATapSelectsATabAndShowsOnlyItsContent) {
    // The weak pointer becomes empty when the control is destroyed, which the last line checks.
    const WeakPtr control = tabs(kTabTop);
    control->setSkinBox(ImageTexture::createWithFrameName("two"), {}, "", "");
    run(R"(tabs:touchTab(function(index, content, button, control, previous)
               note(index, content == tabs:getTabContents(index), button:getTabIndex(), control == tabs, previous)
           end)
           function shown() for i = 0, 2 do note(tabs:getTabContents(i):isVisible()) end end)");
    tap(105, 287);
    // Tapping the selected tab again must not call the handler, so one report is expected, with -1
    // for no previous tab.
    tap(105, 287);
    // The indices end at 2, so selecting 3 must change nothing, and the content of tab 1 stays the
    // visible one.
    run("tabs:setSelectedTab(3) shown()");
    EXPECT_EQ(notes(), "1 true 1 true -1 false true false");
    // A drag that starts on the selected button and ends off it must leave the button looking
    // selected and report nothing.
    drag({105, 287}, {105, 100});
    frames();
    EXPECT_EQ(pixel(105, 287), kGreen);
    tap(170, 287);
    EXPECT_EQ(notes(), "2 true 2 true 1");
    EXPECT_EQ(pixel(105, 287), kRed);
    EXPECT_EQ(pixel(170, 287), kGreen);
    // The handler removes the control in the middle of the control's own callback.
    run("tabs:touchTab(function() tabs:removeFromParentWidget() end)");
    tap(40, 287);
    EXPECT_FALSE(control);
}

TEST_F(ControlsTest, AComboBoxDropsItsListAndTakesItsDelegatesWithIt) {
    ComboBox* combo = ComboBox::create("combo");
    set("combo", combo);
    // `two` is retained so that it outlives the combo box, and its delegate is kept in Lua so that
    // the end can show it gone.
    run(R"(add(combo, 300, 400):setContentSize(Size(200, 40)) combo:setDropListHeight(100)
           combo:setDropListItemHeight(30.9) combo:addItem("one") two = combo:addItem("two") two:retain()
           delegate = two:getTouchDelegate())");
    // Each tap on the header toggles the list, so after three taps it is open for the row to be
    // tapped.
    for (const bool open : {true, false, true}) {
        tap(300, 400);
        EXPECT_EQ(combo->isDropListShow(), open);
    }
    // Measured while the list is open; the same point serves the second tap below.
    const Point row = combo->get("two")->convertToWorldSpace({100, 15});
    tap(row.x, row.y);
    EXPECT_STREQ(combo->getHeaderText(), "two");
    combo->setRenderActive(true);
    combo->renderCool();
    EXPECT_FALSE(combo->isDropListShow());

    // The handler clears the whole widget tree while the row is still handling its touch.
    run("combo:setRenderActive(false) two:touchEnd(function() root:clearWidgets() end)");
    combo->showDropList(true);
    tap(row.x, row.y);
    // The retained row survives, but must no longer point to the delegate that went with the combo
    // box.
    EXPECT_TRUE(truth("tolua.isnull(combo) and tolua.isnull(delegate) and not two:getTouchDelegate()"));
}

TEST_F(ControlsTest, APickerTurnsUnderTheFingerAndKeepsItsDigitsWhenReshaped) {
    const WeakPtr picker = NumberPicker::create("picker", 3);
    set("picker", picker.get());
    run("add(picker, 300, 300):setNumberChangedHandler(function(_, number) note(number) end)");
    const TextBox* center = picker->getNumberBox(0)->getCenterRow();
    EXPECT_STREQ(center->getText(), "0");
    EXPECT_EQ(center->getFontSize(), 40);

    // The first step only starts the drag, and the last is too slow for a glide.
    press(300, 240);
    // Counted from 250, the finger moves up by 50.5 points, which turns the middle digit to 2. The
    // number is then 020, reported once as 20 after it has settled.
    for (const float y : {250.0f, 280.0f, 300.0f, 300.5f}) moveTo(300, y);
    lift(300, 300.5f);
    runFor(0.5);
    EXPECT_EQ(notes(), "20");
    picker->setNumber(907);
    // Going from three digits to four and then to two leaves 90, the first two digits of 907, and
    // box 2 no longer exists.
    run("picker:setCount(4) picker:setCount(2) note(picker:getNumberBox(2))");
    EXPECT_EQ(notes(), "907 90 nil");

    run("picker:setNumberChangedHandler(function() picker:removeFromParentWidget() end)");
    // This drag covers 50 points in 5 frames on the left digit. The 3 s give it time to come to
    // rest and call the handler, which removes the picker.
    drag({250, 350}, {250, 300});
    runFor(3);
    EXPECT_FALSE(picker);

    // Too many digits are refused with nil and one line in the log.
    EXPECT_EQ(text("NumberPicker:create('wide', 33)"), "nil");
    EXPECT_EQ(log.count("NumberPicker::create: 33 digits"), 1u);
}

TEST_F(ControlsTest, ACoolDownSweepsOverItsParentAndBlocksItMeanwhile) {
    // The skill covers (0, 0) to (200, 200). The cool-down starts at 50 percent, lasts 1 s, and
    // its handler removes it from the skill.
    run(R"(skill = add(Widget:create("skill", Point(0, 0), Size(200, 200)), 100, 100) skill:touchClick(noting("cast"))
           cd = CCoolDown:create("red", true, false) skill:addWidget(cd)
           cd:setCoolDownHandler(function(timer) note(tolua.type(timer)) cd:removeFromParentWidget() end)
           cd:startCD(1, 50))");
    runFor(0.5);
    // Half-way through, 25 percent is left: 0.25 * 200 * 200 = 10000 pixels. The two counts
    // together show that they fill the upper left quarter and nothing else; the tolerance allows
    // for the slanted edge.
    EXPECT_NEAR(litPixels({0, 100, 100, 100}), 100 * 100, 1200);
    EXPECT_NEAR(litPixels({0, 0, 300, 300}), 100 * 100, 1200);
    // This tap comes during the cool-down and must not cast. The one after 0.6 s more comes when
    // the cool-down has ended.
    tap(100, 100);
    runFor(0.6);
    tap(100, 100);
    EXPECT_EQ(notes(), "ProgressTimer cast");
    EXPECT_FALSE(truth("CCoolDown:create('missing', true, true)"));
}

TEST_F(ControlsTest, ACoolDownCountsTheSecondsThatRemain) {
    run("cd = CCoolDown:create('red', false, true) add(Widget:create('skill'), 100, 100):addWidget(cd)");
    // The same object is started three times, so a run must leave nothing behind that disturbs the
    // next, even after the direction was reversed.
    for (const char* start : {"cd:startCD(2.2, 40)", "cd:setRevert(true) cd:startCD(2.2, 0)", "cd:startCD(2.2, 40)"}) {
        run(start);
        // The text is read at 0, 0.8 and 1.6 s, when 2.2, 1.4 and 0.6 s remain; rounded up that is
        // 3, 2 and 1. After 2.4 s the cool-down has ended and is hidden.
        for (const char* seconds : {"3", "2", "1"}) {
            EXPECT_EQ(text("cd:getText():getText()"), seconds) << start;
            runFor(0.8);
        }
        EXPECT_FALSE(truth("cd:isVisible()"));
    }
}

TEST_F(ControlsTest, AProgressBarShowsItsShareFromTheLeft) {
    // Runs the same cases with a plain picture and with a nine-part grid, which is the one that
    // has a progress image box.
    for (const std::string grid : {"", "5,5,5,5"}) {
        run("root:clearWidgets() bar = add(ProgressBar:create('bar', ImageTexture:createWithFrameName('red', '" + grid +
            "')), 50, 50)");
        EXPECT_EQ(truth("bar:getProgressImageBox()"), !grid.empty());
        // Each case starts from the one before. Values above 1 are cut to 1, while -1 is kept and
        // shows nothing. Resizing keeps the share, a step of 0.5 takes 0.25 to 0.75, and adding
        // 0.25 fills the bar while the progress reads 0 again.
        const std::tuple<const char*, int, double> cases[] = {{"bar:setProgress(1.5)", 100, 1},
                                                              {"bar:setProgress(-1)", 0, -1},
                                                              {"bar:setProgress(0.25)", 25, 0.25},
                                                              {"bar:setContentSize(Size(100, 100))", 25, 0.25},
                                                              {"bar:setStepSize(0.5) bar:step()", 75, 0.75},
                                                              {"bar:adjustStep(0.25)", 100, 0}};
        for (const auto& [change, width, progress] : cases) {
            run(change);
            frames();
            EXPECT_EQ(litPixels({0, 0, 200, 200}), width * 100) << grid << change;
            // The leftmost column is lit whenever anything is, so the bar fills from the left.
            EXPECT_EQ(pixel(1, 50) == kRed, width > 0);
            EXPECT_EQ(number("bar:getProgress()"), progress);
        }
    }
    EXPECT_FALSE(truth("ProgressBar:create('bar', nil)"));
}

TEST_F(ControlsTest, AJoyStickReportsDirectionsAndRepeatsWhileHeld) {
    run("stick = add(JoyStick:create('stick'), 300, 300) stick:touchHandler(note)");
    // The stick is not active yet. The tap must report nothing, or its notes would show up in the
    // first check below.
    tap(330, 300);
    run("stick:setActive(true)");
    // A push of (10, 10) is too small to count as a direction, so direction and angle are both 0.
    press(310, 310);
    EXPECT_EQ(notes(), "0 0");
    // Each report is a direction and an angle in whole degrees, counter-clockwise from the right.
    // (-50, 60) is at 129.8 degrees and gives 129. (-100, -44) at 203.7 still counts as direction
    // 5, while its mirror image (100, -44) at 336.3 is already 8.
    const std::pair<Point, const char*> cases[] = {{{60, 0}, "1 0"},    {{0, 60}, "3 90"},      {{-50, 60}, "4 129"},
                                                   {{-60, 0}, "5 180"}, {{-100, -44}, "5 203"}, {{-50, -60}, "6 230"},
                                                   {{0, -60}, "7 270"}, {{100, -44}, "8 336"},  {{100, 100}, "2 45"}};
    for (const auto& [push, report] : cases) {
        moveTo(300 + push.x, 300 + push.y);
        EXPECT_EQ(notes(), report);
    }
    // The knob stays within 100 points of the centre: (100, 100) is 141 long and is cut to 70.7 on
    // each axis, added to the centre at 50.
    EXPECT_NEAR(number("stick:get('m_foregroundImage'):getPositionX()"), 50 + 70.7, 0.1);
    runFor(1);
    // A report adds two notes, so ten reports come in a second of holding still.
    EXPECT_EQ(number("#noted / 2"), 10);
    notes();
    lift(400, 400);
    runFor(0.3);
    EXPECT_EQ(notes(), "0 0");

    press(340, 300);
    // Switching the stick off under the finger must end the repeats, leaving just the report of
    // the press.
    run("stick:setActive(false)");
    runFor(0.3);
    EXPECT_EQ(notes(), "1 0");
}

TEST_F(ControlsTest, AStickSkinHasTwoStatesUnlessItsSheetTrimmedIt) {
    // The third skin is a frame of 60 x 25 pixels cut from an original of 60 x 50. The offset of
    // 12.5 is (50 - 25) / 2, which puts it in the upper half.
    run(R"(stick = add(JoyStick:create('stick'), 300, 300)
           local two = ImageTexture:createWithFrameName("two")
           local whole = two:getRect()
           local upper = Rect(whole.x, whole.y, whole.width, whole.height / 2)
           local trimmed = SpriteFrame:create(two:getTexture(), upper, false, Point(0, 12.5), Size(60, 50))
           for _, skin in ipairs {ImageTexture:createWithTexture(two:getTexture(), whole), two,
                                  ImageTexture:createWithFrame(trimmed)} do
               stick:setStickButtonSkin(skin)
               note(stick:getContentSize().width, stick:getContentSize().height)
           end)");
    // The untrimmed frame is split into two states of 60 x 25. The trimmed one is already 25 high
    // and must not be halved again. The skin made from a bare texture leaves the size at 100 x
    // 100.
    EXPECT_EQ(notes(), "100 100 60 25 60 25");
}

}  // namespace
}  // namespace CCGUI
