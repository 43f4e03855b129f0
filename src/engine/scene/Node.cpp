/*
 * Places, updates and draws a node, and passes its timers on to the shared scheduler. Setters of
 * place and size only mark the transform stale, and nodeToParentTransform rebuilds it when it is
 * next read. In a frame, updateNodes goes down the visible children, then visit pushes the node's
 * transform on the renderer and visitContents draws the sorted children around the node's own
 * draw. Callbacks take over the node's paused state, which entering and leaving the scene switch.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/GLView.h"

namespace engine {
namespace {

float globalGray = 0;

/// A camera this many screen heights away sees the screen under 60 degrees.
constexpr float kEyeDistanceInScreens = 0.866f;

constexpr size_t kCacheLine = 64;
constexpr size_t kVisitedLines = 6;
constexpr size_t kChildrenAhead = 2;

}  // namespace

Node::Node() : actions_(*this) {}

Node::~Node() {
    // What the children's destructors call must find neither this node nor a list that is half gone.
    expireWeakReferences();
    // The local list holds the children until the destructor's body ends, so none is released
    // before every parent_ is cleared.
    const std::vector<RefPtr<Node>> orphans = std::exchange(children_, {});
    for (const RefPtr<Node>& child : orphans) {
        // Places that detach emptied while this node was being destroyed hold null.
        if (child) child->parent_ = nullptr;
    }
}

void Node::setPosition(Point position) {
    position_ = position;
    transformIsStale_ = true;
}

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scale) {
    scale_.x = scale;
    transformIsStale_ = true;
}

void Node::setScaleY(float scale) {
    scale_.y = scale;
    transformIsStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformIsStale_ = true;
}

void Node::setAnchorPoint(Point anchor) {
    anchor_ = anchor;
    transformIsStale_ = true;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoresAnchor_ = ignore;
    transformIsStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = Size(size.width, size.height);  // scripts can write anything into a size's fields
    transformIsStale_ = true;
}

const AffineTransform& Node::nodeToParentTransform() const {
    // The flag is cleared as it is read, so further calls return the stored transform until a
    // setter marks it again.
    if (!std::exchange(transformIsStale_, false)) return transform_;
    const float cosine = rotation_ == 0 ? 1 : std::cos(toRadians(rotation_));
    const float sine = rotation_ == 0 ? 0 : std::sin(toRadians(rotation_));
    transform_ = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y};
    const Point anchor = getAnchorPointInPoints();
    // Puts the anchor at the position. With position (100, 50), an anchor at (20, 10) points and
    // scale 2, the anchor scales to (40, 20), so the origin is (60, 30). When the anchor is
    // ignored, its unscaled offset is added back, giving (80, 40).
    const Point origin = position_ + ((ignoresAnchor_ ? anchor : Point()) - transform_.apply(anchor));
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    return transform_;
}

// Built anew on each call, from this node up to the root. Orbits are left out, so touches are
// converted as if the nodes lay flat.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    for (const Node* node = parent_; node; node = node->parent_)
        transform = transform.then(node->nodeToParentTransform());
    return transform;
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Point();
}

void Node::setGlobalGray(float level) {
    globalGray = level;
}

float Node::getGlobalGray() {
    return globalGray;
}

// A node that was already hidden never sets hiddenForCaching_, so switching off leaves it hidden.
// A repeated switch-on finds visible_ false and changes nothing.
void Node::setRenderVisible(bool on) {
    if (on && visible_) {
        visible_ = false;
        hiddenForCaching_ = true;
    } else if (!on && std::exchange(hiddenForCaching_, false)) {
        visible_ = true;
    }
}

void Node::setShaderProgram(Program* program) {
    // Kept as null, so that it batches with nodes that were never given a program.
    program_ = program && program != ShaderCache::shared().defaultProgram() ? program : nullptr;
}

Program* Node::getShaderProgram() const {
    return program_ ? program_.get() : ShaderCache::shared().defaultProgram();
}

// Both passes walk by index and hold the child, so that a node may change the tree from inside them.

void Node::updateNodes() {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (i + kChildrenAhead < children_.size()) children_[i + kChildrenAhead]->prefetchHeader();
        // A hidden child keeps its whole subtree out of the pass.
        if (children_[i]->visible_) RefPtr<Node>(children_[i])->updateNodes();
    }
}

void Node::prefetchHeader() const {
    __builtin_prefetch(this);
}

void Node::prefetchFields() const {
    // The lines that a visit reads: the header, the transform and the look.
    const auto* bytes = reinterpret_cast<const char*>(this);
    for (size_t line = 0; line < kVisitedLines; ++line) __builtin_prefetch(bytes + line * kCacheLine);
}

void Node::prefetchForWalk() const {
    const auto* actions = reinterpret_cast<const char*>(&actions_);
    __builtin_prefetch(this);
    __builtin_prefetch(actions);
    // The list of actions may straddle two cache lines, so its first and last bytes are both asked
    // for.
    __builtin_prefetch(actions + sizeof(actions_) - 1);
}

void Node::visit() {
    if (!visible_) return;
    Renderer& renderer = Renderer::shared();
    renderer.pushTransform(nodeToParentTransform());
    const bool orbits = orbit_ != Orbit();
    if (orbits) {
        const float eyeDistance = GLView::shared().getDesignResolutionSize().height * kEyeDistanceInScreens;
        // The orbit is pushed inside the node's scaled space, so the distance is divided by the
        // scale: at a height of 640 it is about 554, and a node at scale 2 gets 277 of its own
        // units.
        renderer.pushOrbit(orbit_, getAnchorPointInPoints(), eyeDistance / std::abs(scale_.x));
    }
    visitContents();
    if (orbits) renderer.popTransform();
    renderer.popTransform();
}

void Node::visitContents() {
    sortChildren();
    // Both loops share this index: with z-orders -1, 0 and 3, the first child is drawn, then the
    // node, then the other two.
    size_t next = 0;
    const auto visitNext = [&] {
        // With many children, what the next visits read is asked for while this one works.
        if (next + kChildrenAhead < children_.size()) children_[next + kChildrenAhead]->prefetchFields();
        if (Node* child = children_[next++]; child->visible_) RefPtr<Node>(child)->visit();
    };
    while (next < children_.size() && children_[next]->zOrder_ < 0) visitNext();
    draw();
    while (next < children_.size()) visitNext();
}

Material Node::material(Texture* texture, BlendFunc blend) const {
    // A gray_ of 0 takes the global level; any other value, -1 included, is passed on as it is.
    return {texture, program_, blend, nullptr, gray_ == 0 ? globalGray : gray_, light_};
}

Action* Node::runAction(Action* action) {
    actions_.run(action);
    return action;
}

void Node::scheduleUpdate(int priority) {
    // paused_ starts out true, so an update scheduled before the node enters the scene waits until
    // onEnter resumes it.
    Scheduler::shared().scheduleUpdate(
        this, priority, [this](float seconds) { update(seconds); }, paused_);
}

void Node::unscheduleUpdate() {
    Scheduler::shared().unscheduleUpdate(this);
}

void Node::schedule(std::string_view name, Scheduler::Callback callback, TimerOptions options) {
    // Overrides whatever the caller put in this option.
    options.paused = paused_;
    Scheduler::shared().scheduleTimer(this, name, std::move(callback), options);
}

void Node::unschedule(std::string_view name) {
    Scheduler::shared().unscheduleTimer(this, name);
}

bool Node::isScheduled(std::string_view name) const {
    return Scheduler::shared().hasTimer(this, name);
}

void Node::unscheduleAll() {
    Scheduler::shared().unscheduleAll(this);
}

// onEnter calls this with false, so a pause set by hand does not outlast entering the scene again.
void Node::setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        Scheduler::shared().pause(this);
    } else {
        Scheduler::shared().resume(this);
    }
}

}  // namespace engine
