/*
 * Drives text boxes as a player would: a tap gives the box the keyboard, the shared dispatcher
 * sends it typed text, and Lua handlers leave their results as notes. A test calls `open` before
 * it types, because that publishes the box to Lua as `box` and taps it. The checks read `notes()`,
 * which starts afresh after a reading, or look at the label, the log and the lit pixels.
 */
#include "support/ToolkitTest.h"
#include "toolkit/text/EditBoxWrap.h"
#include "toolkit/text/TextAreaBox.h"

namespace CCGUI {
namespace {

using namespace engine;

/// The box is 200 x 40 around (300, 100), and has been tapped.
class InputTest : public test::ToolkitTest {
protected:
    template <class Kind>
    Kind* open(Kind* box) {
        set("box", placed(box, {300, 100}, {200, 40}));
        // The box has to hang under the root before the tap, or the tap would not reach it.
        run("root:addWidget(box)");
        tap(300, 100);
        return box;
    }

    static ImeDispatcher& keyboard() { return ImeDispatcher::shared(); }
};

TEST_F(InputTest, TypesUpToTheMaximumAndEnterClosesTheKeyboard) {
    open(EditBox::create("edit"));
    run("box:registerEnter(function() note(box:getText()) end) box:registerFocus(function(_, on) note(on) end)");
    keyboard().insertText("abcdefghijk");
    // 汉 counts as two, so eleven letters and 汉 make 13; 字 would make 15 and is dropped. The line
    // feed runs the enter handler before the focus handler, hence the text first and then false.
    keyboard().insertText("汉字\n");
    EXPECT_EQ(notes(), "abcdefghijk汉 false");
    EXPECT_FALSE(keyboard().attached());

    // A text over the maximum is refused whole, not cut, so the first note is still the old text.
    // With -1 there is no limit and all 22 bytes go in. With 0 even the typed x is dropped, and
    // enter notes an empty string after the last space.
    run("box:setText('far more than fourteen') note(box:getText()) box:setMaxCharCount(-1)"
        "box:setText('far more than fourteen') note(#box:getText()) box:setMaxCharCount(0) box:setText('')");
    tap(300, 100);
    keyboard().insertText("x\n");
    EXPECT_EQ(notes(), "abcdefghijk汉 22 ");
    tap(300, 100);
    tap(600, 400);
    EXPECT_FALSE(keyboard().attached());
    run("box:setEditable(false)");
    tap(300, 100);
    EXPECT_FALSE(keyboard().attached());
}

TEST_F(InputTest, APasswordKeepsWholeCharactersAndNeverReachesTheLabel) {
    EditBox* box = open(EditBox::create("password"));
    box->setText("hunter");
    box->setInputMode(kEditBoxInputModePassword);
    keyboard().insertText("密码");
    keyboard().deleteBackward();
    // The mask has one star per byte, not per character: six letters and the three bytes of 密 make
    // nine.
    EXPECT_STREQ(box->getEditTTF()->getString(), "*********");
    // The handler answers true only if it is handed the box itself, and that answer keeps 密 from
    // being deleted.
    run("box:registerScriptDeleteBackwardHandler(function(b) return b == box end) box:postDeleteBackWard()");
    EXPECT_STREQ(box->getText(), "hunter密");

    set("label", box->getEditTTF());
    run("box:registerEnter(function() note(box:getText(), label:getString()) end)");
    keyboard().insertText("2\n");
    EXPECT_EQ(notes(), "hunter密2 **********");
    EXPECT_STREQ(box->getText(), "hunter密2");
    EXPECT_FALSE(log.contains("hunter"));
}

TEST_F(InputTest, AnyAnswerButZeroKeepsTheCharacterAndAFailingHandlerLetsItGo) {
    open(EditBox::create("edit"));
    const std::pair<const char*, const char*> cases[] = {{"true", "ab"}, {"1", "ab"},    {"-1", "ab"}, {"-2", "ab"},
                                                         {"0", "a"},     {"false", "a"}, {"nil", "a"}};
    for (const auto& [answer, left] : cases) {
        run(std::string("box:setText('ab') box:registerScriptDeleteBackwardHandler(function() return ") + answer +
            " end) box:postDeleteBackWard()");
        EXPECT_EQ(text("box:getText()"), left) << answer;
    }
    // An error in the handler counts like the answer 0: the b is still deleted.
    EXPECT_TRUE(
        fails("box:setText('ab') box:registerScriptDeleteBackwardHandler(function() error('refused') end) "
              "box:postDeleteBackWard()",
              "refused"));
    EXPECT_EQ(text("box:getText()"), "a");
}

TEST_F(InputTest, HandlersMayRemoveTheBox) {
    for (const char* handler : {"registerEnter", "registerScriptDeleteBackwardHandler"}) {
        // A weak pointer shows whether the box is really freed, even though the Lua global `box`
        // still names it. The later key events arrive after the delete handler has already removed
        // the box.
        const WeakPtr box = open(EditBox::create("edit"));
        run(std::string("box:") + handler + "(function() box:removeFromParentWidget() end)");
        keyboard().insertText("ab");
        keyboard().deleteBackward();
        keyboard().insertText("\n");
        frames();
        EXPECT_FALSE(box) << handler;
        EXPECT_FALSE(keyboard().attached());
    }
}

TEST_F(InputTest, TheCaretBlinksOnlyWhileTheBoxHasTheKeyboard) {
    const auto litFrames = [] {
        int count = 0;
        // Nothing has been typed, so a lit pixel inside the box can only be the caret. It should
        // be lit in about half of the 30 frames.
        for (int frame = 0; frame < 30; ++frame, frames()) count += litPixels({200, 80, 200, 40}) > 0;
        return count;
    };
    for (const bool area : {false, true}) {
        run("root:clearWidgets()");
        open(area ? static_cast<Widget*>(TextAreaBox::create("area")) : EditBox::create("edit"));
        EXPECT_NEAR(litFrames(), 15, 2) << area;
        keyboard().keyboardHidden();
        frames();
        EXPECT_EQ(litFrames(), 0) << area;
    }
}

TEST_F(InputTest, AWrapKeepsTheEndOfALongTextInViewAndClipsTheRest) {
    const EditBox* edit = open(EditBoxWrap::create("wrap"))->getEditBox();
    run("box:setMaxCharCount(-1)");
    keyboard().insertText("short");
    EXPECT_EQ(edit->getEditTTF()->getPositionX(), 5);
    keyboard().insertText(std::string(30, 'M'));
    frames();
    // The text starts 5 from the left while it fits. Once too long it shifts left until its end is
    // at 185, which is 385 on screen, as the box begins at 200.
    EXPECT_EQ(edit->getEditTTF()->getPositionX() + edit->currentWidth(), 185);
    EXPECT_GT(litPixels({370, 80, 15, 40}), 0);
    EXPECT_EQ(litPixels({0, 0, 960, 640}), litPixels({200, 80, 200, 40}));
}

TEST_F(InputTest, ATextAreaGathersWhatIsTypedAndIgnoresEnter) {
    const TextAreaBox* area = open(TextAreaBox::create("area"));
    run("box:setTextHolder('Say') box:setMaxCharCount(6)");
    // ab and 汉字 use up the maximum of 2 + 4 = 6, so c is dropped; the line feed adds nothing.
    for (const char* typed : {"ab", "\n", "汉字", "c"}) keyboard().insertText(typed);
    EXPECT_STREQ(area->getText(), "ab汉字");
    keyboard().deleteBackward();
    EXPECT_STREQ(area->getText(), "ab汉");
    EXPECT_STREQ(area->getEditTTF()->getPlaceHolder(), "");
    tap(600, 400);
    EXPECT_STREQ(area->getEditTTF()->getPlaceHolder(), "Say");
}

TEST_F(InputTest, TheChosenWidgetIsLiftedOnlyAboveAKeyboardThatCoversTheScreen) {
    open(EditBox::create("edit"));
    run("box:setMoveUpNode(root)");
    keyboard().keyboardShown();
    EXPECT_EQ(number("root:getPositionY()"), 0);
    // Showing the same keyboard twice must not add up: the root stays at 305, not 610.
    for (int again = 0; again < 2; ++again) keyboard().keyboardShown({.end = {0, 0, 960, 300}});
    EXPECT_EQ(number("root:getPositionY()"), 305);
    keyboard().keyboardHidden();
    EXPECT_EQ(number("root:getPositionY()"), 0);
}

}  // namespace
}  // namespace CCGUI
