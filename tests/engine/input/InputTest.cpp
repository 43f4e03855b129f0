/*
 * Sends touches and typed text through the dispatchers and checks who receives them. Layers on a
 * test stage write each touch they hear into one string, so its order shows priority, swallowing
 * and cancelling. The text tests share one ImeDispatcher and follow its requests to open or close
 * the keyboard.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TextField.h"
#include "support/Stage.h"

namespace engine {
namespace {

class TouchTest : public test::StageTest {
protected:
    /// Claims every touch and notes its name, the phase (b, m, e or c) and the finger.
    Layer* listener(char name, int priority, bool swallows, std::function<void()> alsoWhenBegun = {}) {
        Layer* layer = show(Layer::create());
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        layer->setTouchHandler([=, this](TouchPhase phase, Touch* touch) {
            // The phase serves as an index into "bmec": began, moved, ended, cancelled.
            heard += std::string{name, "bmec"[static_cast<int>(phase)]} + std::to_string(touch->getID()) + ' ';
            last = touch;
            if (phase == TouchPhase::kBegan && alsoWhenBegun) alsoWhenBegun();
            return true;
        });
        return layer;
    }

    std::string heard;
    RefPtr<Touch> last;
};

TEST_F(TouchTest, FingersGoByPriorityUntilSwallowed) {
    listener('C', 5, true);
    listener('B', 0, true);
    listener('A', -5, false);
    press(1, 1, 0);
    press(2, 2, 1);
    moveTo(3, 3, 1);
    lift(1, 1, 0);
    lift(1, 1, 0);
    press(2, 2, 1);
    // C hears nothing, because B comes before it and swallows. The second lift of finger 0 is
    // ignored. Finger 1 is pressed again while still down, so its old touch is cancelled before
    // the new one begins.
    EXPECT_EQ(heard, "Ab0 Bb0 Ab1 Bb1 Am1 Bm1 Ae0 Be0 Ac1 Bc1 Ab1 Bb1 ");
}

TEST_F(TouchTest, ADelegateMayRemoveItselfAndOthersAndAddNewOnes) {
    Layer* second = listener('B', 1, false);
    Layer* third = listener('C', 2, false);
    Layer* first = nullptr;
    // The handler captures `first` by reference, since it gets its value only after listener
    // returns.
    first = listener('A', 0, false, [&] {
        first->removeFromParent();
        second->removeFromParent();
        listener('D', 3, false);
    });
    frames();
    press(1, 1);
    third->setTouchPriority(9);
    lift(1, 1);
    // D was added during the press, so it gets neither that touch nor its end. C keeps its claim
    // although its priority changes in between.
    EXPECT_EQ(heard, "Ab0 Cb0 Ce0 ");
}

TEST_F(TouchTest, PixelsFromTheTopBecomePointsFromTheBottom) {
    listener('A', 0, true);
    GLView& view = GLView::shared();
    view.setDesignResolutionSize(480, 320, kResolutionFixedWidth);
    view.handleTouch(TouchPhase::kBegan, 0, 100, 40);
    view.handleTouch(TouchPhase::kMoved, 0, 120, 60);
    // Two pixels make one point here: x is 100 / 2 = 50 and y is 320 - 40 / 2 = 300. Moving 20
    // pixels down gives -10, as y points up.
    EXPECT_EQ(last->getStartLocation(), Point(50, 300));
    EXPECT_EQ(last->getDelta(), Point(10, -10));
}

using ImeTest = test::StageTest;

TEST_F(ImeTest, OneFieldAtATimeTakesWholeCharactersUntilEnter) {
    ImeDispatcher& ime = ImeDispatcher::shared();
    bool keyboardIsOpen = false;
    ime.setKeyboardRequestHandler([&](bool open) { keyboardIsOpen = open; });
    TextField* name = show(TextField::create("name", LW_SAMPLE_FONT, 20));
    TextField* other = show(TextField::create("", LW_SAMPLE_FONT, 20));

    other->attachWithIME();
    name->attachWithIME();
    ime.insertText("a汉字");
    // Removes the last character as a whole, all three of its bytes.
    ime.deleteBackward();
    EXPECT_TRUE(keyboardIsOpen);
    // The line break ends the input without becoming part of the text, so "lost" reaches no field.
    ime.insertText("!\n");
    ime.insertText("lost");
    EXPECT_STREQ(name->getString(), "a汉!");
    EXPECT_STREQ(other->getString(), "");
    EXPECT_FALSE(keyboardIsOpen);

    other->attachWithIME();
    other->removeFromParent();
    EXPECT_FALSE(keyboardIsOpen);
    // The dispatcher outlives this test, and the handler refers to a local variable.
    ime.setKeyboardRequestHandler({});
}

}  // namespace
}  // namespace engine
