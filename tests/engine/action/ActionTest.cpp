/*
 * Runs actions on nodes of a test stage, moves time on by hand and compares the nodes with values
 * worked out beforehand. Time passes either through the shared scheduler, with steps chosen by the
 * test, or through the stage's frames of a thirtieth of a second. Where order matters, CallFunc
 * actions add letters to a string that the test reads afterwards.
 */
#include "engine/action/Animate.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/TransformActions.h"
#include "engine/action/ValueActions.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

namespace engine {
namespace {

class ActionTest : public test::StageTest {
protected:
    // The action writes to the fixture, so it must not run after the test has ended.
    CallFunc* note(char letter) {
        return CallFunc::create([this, letter] { calls += letter; });
    }

    RefPtr<Sprite> node = show(Sprite::create(), 10, 20);
    std::string calls;
};

TEST_F(ActionTest, CopiesReachTheHalfwayPointAndTheGoalOnTime) {
    struct Case {
        RefPtr<Action> action;
        float (Node::*read)() const;
        float halfway;
        float end;
    };
    // Each node starts at (10, 20), unscaled and unturned. The reversed BezierBy has control
    // points at 0 and ends at -80; halfway it has an eighth of that, so y is 20 - 10 = 10.
    // RotateTo 340 goes 20 degrees back rather than 340 forward and reads 350 halfway, while 720
    // makes both full turns.
    const Case cases[] = {
        {MoveTo::create(1, {110, 0}), &Node::getPositionX, 60, 110},
        {MoveBy::create(1, {0, 100})->reverse(), &Node::getPositionY, -30, -80},
        {BezierTo::create(1, {{10, 100}, {110, 100}, {110, 20}}), &Node::getPositionY, 80, 20},
        {BezierBy::create(1, {{0, 80}, {0, 80}, {0, 80}})->reverse(), &Node::getPositionY, 10, -60},
        {ScaleTo::create(1, 2, 3), &Node::getScaleY, 2, 3},
        {ScaleBy::create(1, 2)->reverse(), &Node::getScaleX, 0.75f, 0.5f},
        {RotateTo::create(1, 340), &Node::getRotation, 350, 340},
        {RotateTo::create(1, 720), &Node::getRotation, 360, 720},
        {Repeat::create(RotateBy::create(0.25f, 10), 4), &Node::getRotation, 20, 40},
        {Sequence::create({DelayTime::create(0.5f), MoveBy::create(0.5f, {8, 0})}), &Node::getPositionX, 10, 18}};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Node* target = show(Node::create(), 10, 20);
        // The table keeps its own action unstarted and the node runs the copy, so a value that
        // copy() loses shows up as a wrong position.
        target->runAction(each.action->copy());
        Scheduler::shared().update(0.5f);
        EXPECT_NEAR((target->*each.read)(), each.halfway, 0.01f);
        Scheduler::shared().update(0.5f);
        EXPECT_NEAR((target->*each.read)(), each.end, 0.01f);
        EXPECT_EQ(target->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, MovesAddUpAndAKeptActionStartsOver) {
    const RefPtr<MoveBy> kept = MoveBy::create(0.1f, {30, 0});
    kept->setTag(7);
    node->runAction(kept);
    node->runAction(MoveBy::create(0.2f, {0, 60}));
    frames();
    // Running an action that is still under way starts it over instead of adding another. One
    // frame has already moved the node by 10, a third of 30, so x ends at 10 + 10 + 30 = 50.
    node->runAction(kept);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    runFor(0.2);
    EXPECT_LT(node->getPosition().distanceTo({50, 80}), 0.01f);

    // The copy carries the tag too, or stopActionByTag would not find it.
    node->runAction(kept->copy());
    node->stopActionByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ALongFrameSkipsNoCallAndRepeatsDoNotDrift) {
    node->runAction(Repeat::create(Sequence::create({note('a'), DelayTime::create(0.01f), note('b')}), 3));
    // The three rounds last 0.03 seconds together, so this single step must run six calls in
    // order.
    Scheduler::shared().update(5);
    EXPECT_EQ(std::exchange(calls, {}), "ababab");
    EXPECT_EQ(Repeat::create(note('x'), ~0u), nullptr);

    node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.25f), note('t')})));
    // Ten seconds hold 40 rounds of 0.25. If the time left over in a step were dropped, each round
    // would take three steps and only 33 would fit.
    for (int i = 0; i < 100; ++i) Scheduler::shared().update(0.1f);
    EXPECT_EQ(calls.size(), 40u);
}

TEST_F(ActionTest, ACallThatRemovesItsNodeEndsTheSequenceAndWhatItStartsWaitsAFrame) {
    const WeakPtr<Node> doomed = show(Node::create());
    CallFunc* remove = CallFunc::create([this](Node* target) {
        target->removeFromParent();
        node->runAction(note('n'));
    });
    doomed->runAction(Sequence::create({DelayTime::create(0.05f), remove, note('x')}));
    // The second frame passes 0.05 seconds and runs `remove`. The node dies, 'x' is never noted,
    // and the action started on the other node waits for the next frame.
    frames(2);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(calls, "");
    frames();
    EXPECT_EQ(calls, "n");
}

TEST_F(ActionTest, ActionsWaitOutsideTheSceneAndBlinkingLeavesTheNodeVisible) {
    node->removeFromParent();
    node->runAction(RepeatForever::create(Blink::create(0.4f, 1)));
    frames(3);
    EXPECT_TRUE(node->isVisible());
    show(node.get());
    frames(3);
    EXPECT_FALSE(node->isVisible());
    frames(4);
    EXPECT_TRUE(node->isVisible());
    // Thirteen frames in the scene make 0.43 seconds, just into the second blink, so stopping has
    // to show the node again.
    frames(6);
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, AnAnimationShowsEachFrameForItsUnitsAndRestoresThePicture) {
    Texture* texture = Texture::create(test::solidImage(8, 8, test::kRed));
    node->setWholeTexture(texture);
    Animation* animation = Animation::create(0.1f, 2);
    animation->addFrame(makeRef<AnimationFrame>(SpriteFrame::create(texture, {0, 0, 1, 1}), 2.0f));
    animation->addSpriteFrame(SpriteFrame::create(texture, {0, 0, 2, 2}));
    animation->setRestoreOriginalFrame(true);
    node->runAction(Animate::create(animation));

    std::vector<float> widths;
    // The first picture lasts two units of 0.1 seconds and the second one, so a round takes 0.3.
    // The steps add up to 0.05, 0.15, 0.25, 0.35, 0.55 and 0.65: the fourth is in the second
    // round, and the last is past both, where the whole texture, 8 wide, returns.
    for (const float seconds : {0.05f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f}) {
        Scheduler::shared().update(seconds);
        widths.push_back(node->getContentSize().width);
    }
    EXPECT_EQ(widths, (std::vector<float>{1, 1, 2, 1, 2, 8}));
}

}  // namespace
}  // namespace engine
