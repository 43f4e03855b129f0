#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/action/ActionList.h"
#include "engine/core/AffineTransform.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"

namespace engine {

class Touch;

/// An element of the scene graph: a place, a size, children drawn in z-order, and the actions and callbacks that run
/// while it is in the running scene. GL thread only.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return makeAutoreleased<Node>(); }
    Node();
    ~Node() override;

    // Place and size

    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    Point getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }

    /// Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    /// The spot, as a fraction of the content size, that stands at the position and that the node turns and scales
    /// about.
    void setAnchorPoint(Point anchor);
    Point getAnchorPoint() const { return anchor_; }
    Point getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    /// Makes the position that of the lower left corner; the node still turns and scales about its anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoresAnchor_; }

    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return contentSize_; }

    /// Turns the node and its children in perspective. It changes the drawing only, not where touches fall.
    void setOrbit(const Orbit& orbit) { orbit_ = orbit; }
    const Orbit& getOrbit() const { return orbit_; }

    const AffineTransform& nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    /// In the parent's space.
    Rect boundingBox() const { return nodeToParentTransform().apply(Rect({}, contentSize_)); }
    Point convertToWorldSpace(Point point) const { return nodeToWorldTransform().apply(point); }
    Point convertToNodeSpace(Point point) const { return nodeToWorldTransform().inverse().apply(point); }
    Point convertTouchToNodeSpace(const Touch* touch) const;

    // The tree

    /// The short forms keep the child's own z-order and tag. Null, a node that has a parent and an ancestor of this
    /// node are refused with a failed assertion.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);

    /// With clean-up, the actions and callbacks of the whole subtree stop for good; without, they only pause.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    Node* getParent() const { return parent_; }
    /// In drawing order. Copy it before walking it with anything that may change the tree.
    const std::vector<RefPtr<Node>>& getChildren() const;
    size_t getChildrenCount() const { return children_.size() - emptiedFront_; }
    Node* getChildByTag(int tag) const;
    /// True for this node and everything below it.
    bool isAncestorOrSelfOf(const Node* node) const;

    /// Lower z-orders are drawn first, negative ones behind the parent; among equals, the one placed last is on top.
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    void reorderChild(Node* child, int zOrder);

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // Life in the scene. Overrides call the base.

    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Looks

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    /// 1 is gray, 0 follows the global switch, and -1 stays in colour whatever that says. Children keep their own.
    virtual void setGray(float level) { gray_ = level; }
    float getGray() const { return gray_; }
    static void setGlobalGray(float level);
    static float getGlobalGray();

    /// 0 is as painted, 1 twice as bright. Children keep their own.
    virtual void setLight(float level) { light_ = level; }
    float getLight() const { return light_; }

    /// Marks the node as part of a screen's background. The engine only keeps the flag.
    virtual void setBackend(bool backend) { backend_ = backend; }
    bool isBackend() const { return backend_; }

    /// Switched on while an ancestor is drawn into its cached picture, and off afterwards. A plain node stays out of
    /// that picture and is drawn live: on hides it, off gives it back the visibility it had.
    virtual void setRenderVisible(bool on);

    /// Null is the default program.
    void setShaderProgram(Program* program);
    Program* getShaderProgram() const;

    // The frame

    /// The pass between the scheduler and drawing, in which nodes do the work they have put off. It reaches the
    /// visible nodes of the running scene. Overrides call the base.
    virtual void updateNodes();
    /// Draws the node and its children, unless it is hidden.
    virtual void visit();
    /// Draws the node itself, in its own space.
    virtual void draw() {}

    // Actions and callbacks; both wait while the node is outside the running scene.

    /// An action runs on one node at a time: running it again starts it over, here. Returns the action.
    Action* runAction(Action* action);
    void stopAction(Action* action) { actions_.stop(action); }
    void stopActionByTag(int tag) { actions_.stop(getActionByTag(tag)); }
    void stopAllActions() { actions_.stopAll(); }
    Action* getActionByTag(int tag) const { return actions_.findByTag(tag); }
    size_t numberOfRunningActions() const { return actions_.size(); }

    /// Has `update` called every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Replaces this node's timer of that name.
    void schedule(std::string_view name, Scheduler::Callback callback, TimerOptions options = {});
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    /// The timers and the update.
    void unscheduleAll();

    void pauseSchedulerAndActions() { setPaused(true); }
    void resumeSchedulerAndActions() { setPaused(false); }
    bool isPaused() const { return paused_; }

protected:
    /// What `visit` does once the node's own space is set up: the children behind, `draw`, the children in front.
    /// Override it to clip them.
    virtual void visitContents();

    /// Called when a parent has taken this node, before it enters the scene.
    virtual void onAttached() {}
    /// Called when the parent has let go of this node, unless that is because the parent is being destroyed.
    virtual void onDetached() {}

    /// This node's program, gray and light; for `draw`.
    Material material(Texture* texture = nullptr, BlendFunc blend = {}) const;

private:
    void place(int zOrder);
    void detach(Node* child, bool cleanup);
    void setPaused(bool paused);
    /// Also closes the places emptied at the front of the list.
    void sortChildren() const;
    /// Ask the processor for what a pass over the children will read of this node, a few turns ahead of it.
    void prefetchHeader() const;
    void prefetchFields() const;
    /// The same for what entering, leaving and clean-up read of a child.
    void prefetchForWalk() const;

    /// A pass over the children that a visit may change: see NodeTree.cpp.
    struct ChildWalk;
    template <class Visitor>
    void forEachChild(Visitor visit);
    /// Gives every pass over the children the list as it stands, before the list changes under it.
    void keepListForWalks() const;
    void closeEmptiedFront() const;

    // What every pass of a frame reads of each node comes first, in the cache line that holds the object's header:
    // with thousands of nodes the passes run out of cache, and each further line read is a further wait.
    mutable std::vector<RefPtr<Node>> children_;
    int zOrder_ = 0;
    mutable bool transformIsStale_ = false;
    mutable bool childrenAreUnsorted_ = false;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool hiddenForCaching_ = false;
    bool backend_ = false;
    bool running_ = false;
    bool exiting_ = false;
    bool paused_ = true;
    Point position_;

    Point scale_{1, 1};
    Point anchor_;
    Size contentSize_;
    float rotation_ = 0;
    Orbit orbit_;
    mutable AffineTransform transform_;

    Node* parent_ = nullptr;             // cleared by the parent when it lets go
    mutable ChildWalk* walk_ = nullptr;  // the innermost pass over the children, if one is under way
    /// While this node is being destroyed, the children that leave from the front of its list leave their places
    /// empty, so that a list emptied first to last moves nothing; sorting the list closes them.
    mutable size_t emptiedFront_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = kNoTag;

    RefPtr<Program> program_;
    float gray_ = 0;
    float light_ = 0;
    ActionList actions_;
};

}  // namespace engine
