/*
 * Exercises the scene graph's nodes and the director that drives them, from placement and child
 * order to changes made to a tree while it is being taken apart. A probe node counts the callbacks
 * it gets and can run a hook from inside onExit or cleanup, which is how a test edits the tree in
 * the middle of a removal. Tests put nodes under the running scene with show, advance time with
 * frames and then compare counters. Where ownership matters, they compare Object::liveCount before
 * and after.
 */
#include "engine/scene/Node.h"

#include "engine/core/AutoreleasePool.h"
#include "support/LogCapture.h"
#include "support/Stage.h"

namespace engine {
namespace {

struct Probe : Node {
    void onEnter() override {
        Node::onEnter();
        ++entries;
    }
    void onExit() override {
        // The hook runs before the base class and the count rises after it, so a removal made by
        // the hook meets a node whose own exit is still under way.
        if (whenLeaving) whenLeaving();
        Node::onExit();
        ++exits;
    }
    void cleanup() override {
        // The tag is logged before the hook, so this node's entry comes ahead of those from
        // clean-ups that the hook sets off.
        if (cleaned) cleaned->push_back(getTag());
        // The hook is emptied before it is called. A probe that removes itself from its hook is
        // cleaned up again inside the call, and would otherwise recurse without end.
        if (const auto hook = std::exchange(whenCleaned, {})) hook();
        Node::cleanup();
    }
    void update(float) override { ++updates; }
    void updateNodes() override { ++passes; }

    std::function<void()> whenLeaving;
    std::function<void()> whenCleaned;
    // Borrowed from the test, and null when no log is wanted; the vector must outlive the
    // clean-up.
    std::vector<int>* cleaned = nullptr;
    int entries = 0;
    int exits = 0;
    int updates = 0;
    int passes = 0;
};

using NodeTest = test::StageTest;

TEST_F(NodeTest, AnchorScaleAndClockwiseRotationPlaceItsSpace) {
    Node* parent = show(Node::create(), 100, 100);
    parent->setContentSize({40, 20});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setPosition(40, 10);
    parent->addChild(child);

    // The anchor, at (20, 10) in the parent, lies on (100, 100). The child is (20, 0) from it,
    // doubled to (40, 0), and a clockwise quarter turn makes that (0, -40), hence (100, 60). The
    // 80 by 40 box turns to 40 by 80 around the same point, so its y is 100 - 40 = 60.
    EXPECT_LT(child->convertToWorldSpace({}).distanceTo({100, 60}), 1e-3f);
    EXPECT_LT(child->convertToNodeSpace({100, 60}).length(), 1e-3f);
    EXPECT_NEAR(parent->boundingBox().width, 40, 1e-3f);
    EXPECT_NEAR(parent->boundingBox().y, 60, 1e-3f);

    // A scale of zero cannot be inverted. The converted point must lie outside even this huge
    // rectangle, so that a hit test on a collapsed node fails.
    parent->setScale(0);
    EXPECT_FALSE(Rect(-1e9f, -1e9f, 2e9f, 2e9f).containsPoint(child->convertToNodeSpace({100, 100})));
}

TEST_F(NodeTest, ChildrenAreOrderedByZAndThenByWhenTheyWerePlaced) {
    for (const auto& [z, tag] : {std::pair{1, 10}, {0, 11}, {1, 12}, {-1, 13}})
        scene()->addChild(Node::create(), z, tag);
    // Setting the z order a node already has still counts as placing it anew, so 10 moves behind
    // 12.
    scene()->getChildByTag(10)->setZOrder(1);
    std::vector<int> tags;
    for (const Node* child : scene()->getChildren()) tags.push_back(child->getTag());
    EXPECT_EQ(tags, (std::vector{13, 11, 12, 10}));

    // A crowd's order is read apart from the nodes before it is sorted.
    constexpr int kCrowd = 300;
    constexpr int kRows = 7;
    Node* crowd = Node::create();
    for (int tag = 0; tag < kCrowd; ++tag) crowd->addChild(Node::create(), tag % kRows, tag);
    // Row 0 holds tags 0, 7, 14 and so on to 294. Placing tag 0 again sends it to the end of that
    // row, so the order starts with 7 and has 0 between 294 and 1.
    crowd->getChildByTag(0)->setZOrder(0);
    std::vector<int> expected;
    for (int row = 0; row < kRows; ++row) {
        for (int tag = row; tag < kCrowd; tag += kRows) {
            if (tag > 0) expected.push_back(tag);
        }
        if (row == 0) expected.push_back(0);
    }
    tags.clear();
    for (const Node* child : crowd->getChildren()) tags.push_back(child->getTag());
    EXPECT_EQ(tags, expected);
}

TEST_F(NodeTest, RefusesNullSecondParentsCyclesAndEndlessDepth) {
    const test::LogCapture log;
    Node* top = Node::create();
    Node* below = Node::create();
    top->addChild(below);
    below->addChild(nullptr);
    below->addChild(top);
    below->addChild(below);
    scene()->addChild(below);
    // One refusal each for the null child, the node's own parent, the node itself and a node that
    // already has a parent.
    EXPECT_EQ(log.count("Assert failed"), 4u);
    EXPECT_EQ(below->getChildrenCount() + scene()->getChildrenCount(), 0u);

    // The tree grows at its root: each new node has no ancestors but takes the whole tree under
    // it. A check that looked just at the new parent's ancestors would never see the depth.
    for (int i = 0; i < 600; ++i) {
        Node* above = Node::create();
        above->addChild(top);
        top = above;
    }
    EXPECT_TRUE(log.contains("too deep"));
}

TEST_F(NodeTest, CallbacksPauseOutsideTheSceneAndEndWithCleanup) {
    const RefPtr<Probe> probe = makeRef<Probe>();
    probe->scheduleUpdate();
    frames();
    show(probe.get());
    frames(2);
    // Leaving without clean-up keeps the scheduled update but pauses it. Two updates come before
    // this, none while outside, and the third once the node is back. Hidden, it still updates but
    // gets no updateNodes, so passes stays at 2.
    probe->removeFromParentAndCleanup(false);
    frames();
    show(probe.get())->setVisible(false);
    frames();
    EXPECT_EQ(probe->updates, 3);
    EXPECT_EQ(probe->passes, 2);

    // This removal does clean up, which ends the schedule, so entering a third time brings no more
    // updates.
    probe->removeFromParent();
    show(probe.get());
    frames();
    EXPECT_EQ(probe->updates, 3);
    EXPECT_EQ(probe->entries, 3);
}

TEST_F(NodeTest, ALeavingNodeMayTearDownTheTreeAroundIt) {
    const size_t before = Object::liveCount();
    {
        Node* group = show(Node::create());
        const RefPtr<Probe> first = makeRef<Probe>();
        const RefPtr<Probe> second = makeRef<Probe>();
        group->addChild(first);
        group->addChild(second);
        frames();
        // The hook repeats the removal in progress and then takes away the sibling and the parent.
        // Each probe must still leave just once.
        first->whenLeaving = [&] {
            first->removeFromParent();
            group->removeAllChildren();
            group->removeFromParent();
        };
        first->removeFromParent();
        EXPECT_EQ(first->exits, 1);
        EXPECT_EQ(second->exits, 1);
        EXPECT_EQ(first->getParent(), nullptr);
    }
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(NodeTest, ACleanUpThatChangesTheListAroundItSkipsNoSiblingAndRepeatsNone) {
    // What the second of five children does to its parent's list from its clean-up, and the clean-ups that follow.
    using Change = std::function<void(Node & group)>;
    // The walk must keep its place as the list shifts. Removing 2 or 1 cleans that node a second
    // time, yet 3 is not skipped; removing 3 early must not clean it again; a sixth child added
    // meanwhile is left out. removeAllChildren goes from last to first and leaves the outer walk
    // nothing more to do.
    const std::pair<Change, std::vector<int>> cases[] = {
        {[](Node& group) { group.getChildByTag(2)->removeFromParent(); }, {1, 2, 2, 3, 4, 5}},
        {[](Node& group) { group.getChildByTag(1)->removeFromParent(); }, {1, 2, 1, 3, 4, 5}},
        {[](Node& group) { group.getChildByTag(3)->removeFromParent(); }, {1, 2, 3, 4, 5}},
        {[](Node& group) { group.addChild(makeAutoreleased<Probe>(), 0, 6); }, {1, 2, 3, 4, 5}},
        {[](Node& group) {
             // The list is read straight after the change, so a sort put off until the next read
             // happens in the middle of the walk.
             group.getChildByTag(5)->setZOrder(-1);
             (void)group.getChildren();
         },
         {1, 2, 3, 4, 5}},
        {[](Node& group) { group.removeAllChildren(); }, {1, 2, 5, 4, 3, 2, 1}},
    };
    for (const auto& [change, expected] : cases) {
        const size_t before = Object::liveCount();
        std::vector<int> cleaned;
        {
            Node* group = show(Node::create());
            // The parent's list alone holds the children, so that one removed too early is gone.
            for (int tag = 1; tag <= 5; ++tag) {
                auto* child = makeAutoreleased<Probe>();
                child->cleaned = &cleaned;
                group->addChild(child, 0, tag);
            }
            // Drops the pool's references before the removal starts.
            AutoreleasePool::current().drain();
            static_cast<Probe*>(group->getChildByTag(2))->whenCleaned = [&, group] { change(*group); };
            group->removeFromParent();
        }
        EXPECT_EQ(cleaned, expected);
        // The sixth child may still be held by the pool, so it is drained before counting.
        AutoreleasePool::current().drain();
        EXPECT_EQ(Object::liveCount(), before);
    }
}

TEST_F(NodeTest, TheRenderSwitchGivesBackTheVisibilityItFound) {
    for (const bool visible : {true, false}) {
        Node* node = Node::create();
        node->setVisible(visible);
        node->setRenderVisible(true);
        // The second call must not save the hidden state over the visibility found by the first,
        // or a visible node would stay hidden.
        node->setRenderVisible(true);
        EXPECT_FALSE(node->isVisible());
        node->setRenderVisible(false);
        EXPECT_EQ(node->isVisible(), visible);
    }
}

using DirectorTest = test::StageTest;

TEST_F(DirectorTest, TheFreeSideOfTheDesignSizeFollowsTheSurface) {
    GLView& view = GLView::shared();
    view.setFrameSize(1024, 768);
    view.setDesignResolutionSize(960, 640, kResolutionFixedWidth);
    // The fixed width gives 960 * 768 / 1024 = 720. Below, the fixed height gives 640 * 1920 /
    // 1080 = 1137.8, which becomes 1138.
    EXPECT_EQ(Director::shared().getWinSize(), Size(960, 720));
    view.setFrameSize(1920, 1080);
    view.setDesignResolutionSize(960, 640, kResolutionFixedHeight);
    EXPECT_EQ(Director::shared().getWinSize(), Size(1138, 640));
}

TEST_F(DirectorTest, TimeInTheBackgroundIsNotMadeUpAndTheEndTakesTheSceneDown) {
    Director& director = Director::shared();
    const RefPtr<Probe> probe = show(makeAutoreleased<Probe>());
    probe->scheduleUpdate();
    director.stopAnimation();
    frames(30);
    director.startAnimation();
    frames();
    EXPECT_EQ(probe->updates, 1);
    // The first step after the pause is one frame long, not thirty-one.
    EXPECT_NEAR(director.getDeltaTime(), test::kFrameSeconds, 1e-5);

    // The scene is taken down by the time mainLoop has returned false; the test's own reference
    // lets the probe be read afterwards.
    director.end();
    EXPECT_FALSE(director.mainLoop());
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(probe->exits, 1);
}

}  // namespace
}  // namespace engine
