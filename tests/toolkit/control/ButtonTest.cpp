/*
 * Tests buttons, check boxes and radio buttons by touching them and reading pixels, scale and Lua
 * notes. The fixture puts one button at (100, 100) whose skin has a red half for the normal look
 * and a green one for the pressed or selected look, so a single pixel tells the state. Each tap or
 * wait runs frames, and reading the notes also clears them, so the order of the steps within a
 * test matters.
 */
#include "engine/render/SpriteFrameCache.h"
#include "support/Sounds.h"
#include "support/ToolkitTest.h"

namespace CCGUI {
namespace {

using namespace engine;
using test::kGreen;
using test::kRed;

/// The picture "skin" is red above green; "turned" is the same, stored rotated.
class ButtonTest : public test::ToolkitTest {
protected:
    // The turned picture is stored 80 x 100 with its red half on the right, where a clockwise
    // quarter turn takes the top. Its frame still gives the upright size of 100 x 80, with the
    // rotation flag set.
    ButtonTest() {
        Image skin = test::solidImage(100, 80, kRed);
        skin.paste(test::solidImage(100, 40, kGreen), 0, 40);
        addPicture("skin", skin);
        Image turned = test::solidImage(80, 100, kGreen);
        turned.paste(test::solidImage(40, 100, kRed), 40, 0);
        SpriteFrameCache::shared().addSpriteFrame(
            SpriteFrame::create(Texture::create(turned), {0, 0, 100, 80}, true, {}, {100, 80}), "turned");
        run(R"(skin = ImageTexture:createWithFrameName("skin") skin:retain()
               function add(widget, x, y) widget:setPosition(x, y) root:addWidget(widget) return widget end
               button = add(Button:create("button"), 100, 100) button:setSkinBox(skin) button:touchClick(noting("click")))");
        frames();
    }
};

TEST_F(ButtonTest, ShowsTheLowerHalfAndShrinksWhilePressed) {
    // The same look is expected of a plain frame, a rotated one and one cut into a nine-part grid.
    for (const char* picture : {"skin", "ImageTexture:createWithFrameName('turned')",
                                "ImageTexture:createWithFrameName('skin', '5,5,5,5')"}) {
        SCOPED_TRACE(picture);
        run(std::string("button:setSkinBox(") + picture + ")");
        frames();
        // One half of the skin covers 100 x 40 pixels, from (50, 80) to (150, 120); drawing the
        // whole skin would double the count.
        EXPECT_EQ(litPixels({0, 0, 200, 200}), 100 * 40);
        EXPECT_EQ(pixel(100, 85), kRed);
        press(100, 100);
        runFor(0.1);
        // At scale 0.9 the button still reaches up to 100 + 20 * 0.9 = 118, so y = 115 lies inside
        // it.
        EXPECT_EQ(pixel(100, 115), kGreen);
        EXPECT_NEAR(number("button:getScale()"), 0.9, 1e-4);
        lift(100, 100);
        runFor(0.2);
        // After the release the button overshoots to 1.2 and then settles. The next round counts
        // 4000 pixels again, which needs a scale of 1.
        EXPECT_NEAR(number("button:getScale()"), 1.2, 1e-3);
        runFor(0.1);
        EXPECT_EQ(notes(), "click");
    }
}

// A cancelled touch must restore colour and scale without a click. In the second part the handler
// keeps the button pushed once and then removes itself, so the first tap leaves it green and the
// next returns it to red.
TEST_F(ButtonTest, NeitherACancelNorAKeptPushLeavesItLookingPressed) {
    press(100, 100);
    runFor(0.1);
    touch(TouchPhase::kCancelled, 100, 100);
    runFor(0.3);
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(number("button:getScale()"), 1);
    EXPECT_EQ(notes(), "");

    run("button:touchEnd(function() button:setPushedState(true) button:touchEnd(nil) end)");
    tap(100, 100);
    EXPECT_EQ(pixel(100, 100), kGreen);
    tap(100, 100);
    EXPECT_EQ(pixel(100, 100), kRed);
}

TEST_F(ButtonTest, SoundsOnAnyReleaseUnlessSwitchedOffAndCanRefuseASecondFinger) {
    // WAV data under an .mp3 name. At 30 s it is still playing when the level is read.
    file("Resources/release/sound/ui/Button2.mp3", test::steadyWav(8000, 30000));
    run("LWAudioEngine:shareAudioEngine():setSoundVolume(100) button:setChangeImgOnTouch(false) "
        "button:touchBegin(noting('begin'))");
    press(100, 100, 0);
    press(100, 100, 1);
    // The first finger lifts far off the button: that gives no click but must still play the
    // sound. A single "begin" shows that the second finger was refused.
    lift(500, 500, 0);
    EXPECT_EQ(notes(), "begin");
    EXPECT_NEAR(test::mixerLevel(), 8000, 100);

    // The long sound must be stopped first, or it would hide whether the tap played another.
    run("LWAudioEngine:shareAudioEngine():stopAllSound() button:setSoundEnable(false)");
    tap(100, 100);
    EXPECT_EQ(test::mixerLevel(), 0);
}

TEST_F(ButtonTest, ACheckBoxTogglesBeforeItsClickAndPutsItsLabelAfterThePicture) {
    run(R"(box = add(CheckBox:create("box"), 400, 100) box:setContentSize(Size(300, 40)) box:setBackgroundImage(skin)
           box:setText("记住我") box:touchClick(function() note(box:isSelected()) end))");
    // The box is 300 wide around x = 400 and so starts at 250; its picture spans 250 to 350, with
    // 300 in the middle.
    tap(300, 100);
    EXPECT_EQ(pixel(300, 100), kGreen);
    tap(300, 100);
    EXPECT_EQ(pixel(300, 100), kRed);
    EXPECT_EQ(notes(), "true false");
    // The label starts where the picture's 100 points end. It is 24 high in a box of 40, so it
    // sits (40 - 24) / 2 = 8 above the bottom.
    EXPECT_EQ(text("box:getTextBox():boundingBox()"), "Rect(100, 8, 60, 24)");
}

TEST_F(ButtonTest, ARadioButtonDeselectsOnlyItsOwnGroup) {
    run(R"(radios = {}
           for i, group in ipairs {1, 1, 2} do
               radios[i] = add(RadioButton:create("r" .. i, group, ""), 200 * i, 300) radios[i]:setBackgroundImage(skin)
           end)");
    // The tap at 400 deselects the button at 200 but not the one at 600, which is in group 2. The
    // second tap at 400 must leave it selected.
    for (const float x : {600, 200, 400, 400}) tap(x, 300);
    EXPECT_EQ((std::vector{pixel(200, 300), pixel(400, 300), pixel(600, 300)}), (std::vector{kRed, kGreen, kGreen}));
    // Asked through the first button, the group still names the second.
    EXPECT_EQ(text("radios[1]:getSelectedButtonInGroup():getName()"), "r2");
}

TEST_F(ButtonTest, SurvivesLosingItsPartsOrBeingRemovedUnderTheFinger) {
    // First the button loses its child widgets and gets a title, then its own handler removes it
    // while the finger is down, so the lift finds no button.
    run("button:clearWidgets() button:setTitle('x') button:touchBegin(function() button:removeFromParentWidget() end)");
    frames();
    tap(100, 100);
    EXPECT_TRUE(truth("tolua.isnull(button)"));
}

}  // namespace
}  // namespace CCGUI
