/*
 * Moves a container node behind a fixed view and keeps its position as the one record of the
 * offset. Immediate changes set that position and tell the delegate. Animated ones run an action
 * on the container, while a timer on the view reports the frames until the action's last step ends
 * both. The limits follow from the view size less the scaled content size, and the wider ones for
 * glides are cached, so a change of content size or zoom must refresh them through updateInset.
 */
#include "toolkit/scroll/CCGUIScrollView.h"

#include <algorithm>

#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/ValueActions.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr int kScrollActionTag = 1;
constexpr char kAnimationTimer[] = "animated scroll";
constexpr float kMinZoom = 0.01f;
constexpr float kMaxZoom = 100;
/// More than a move can miss its goal by through rounding.
constexpr float kArrivalTolerance = 0.05f;

Point finitePoint(Point point) {
    return {finiteOrZero(point.x), finiteOrZero(point.y)};
}

}  // namespace

CCGUIScrollView* CCGUIScrollView::create(Size viewSize, Node* container) {
    const auto view = makeRef<CCGUIScrollView>();
    return view->initWithViewSize(viewSize, container) ? view.autoreleased() : nullptr;
}

bool CCGUIScrollView::initWithViewSize(Size viewSize, Node* container) {
    setViewSize(viewSize);
    setContainer(container ? container : Layer::create());
    container_->setPosition(Point());
    updateInset();
    return true;
}

void CCGUIScrollView::setContainer(Node* container) {
    if (!container) return;
    // Assigned before addChild, which compares against it to tell the container from content; the
    // reference also keeps the node alive if it is already a child here and is removed below.
    container_ = container;
    removeAllChildrenWithCleanup(true);
    addChild(container_);
}

void CCGUIScrollView::addChild(Node* child, int zOrder, int tag) {
    if (child) {
        child->ignoreAnchorPointForPosition(false);
        child->setAnchorPoint({});
    }
    if (child == container_) {
        Layer::addChild(child, zOrder, tag);
    } else {
        container_->addChild(child, zOrder, tag);
    }
}

void CCGUIScrollView::setContentSize(Size size) {
    if (!container_) return;
    container_->setContentSize(size);
    updateInset();
}

Size CCGUIScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Size();
}

Rect CCGUIScrollView::getViewRect() const {
    Size size = getViewSize();
    for (const Node* node = this; node; node = node->getParent()) {
        size = {size.width * node->getScaleX(), size.height * node->getScaleY()};
    }
    return {convertToWorldSpace({}), size};
}

bool CCGUIScrollView::isNodeVisible(const Node* node) const {
    const float zoom = getZoomScale();
    // The view in the container's own coordinates: at offset -100, zoom 2 and a view 200 wide, it
    // spans 50 to 150.
    const Rect window(-getContentOffset() / zoom, Size(getViewSize().width / zoom, getViewSize().height / zoom));
    return node && window.intersectsRect(node->boundingBox());
}

void CCGUIScrollView::pause(Object*) {
    container_->pauseSchedulerAndActions();
    for (Node* child : container_->getChildren()) child->pauseSchedulerAndActions();
}

void CCGUIScrollView::resume(Object*) {
    container_->resumeSchedulerAndActions();
    for (Node* child : container_->getChildren()) child->resumeSchedulerAndActions();
}

void CCGUIScrollView::setContentOffset(Point offset, bool animated) {
    // The animated path does not apply the limits, even with bouncing off; relocateContainer
    // restricts its goal before it comes here.
    if (animated) return setContentOffsetInDuration(offset, bounceDuration_);
    offset = finitePoint(offset);
    container_->setPosition(bounceable_ ? offset : restrictOffsetPoint(offset));
    tell(&CCGUIScrollViewDelegate::scrollViewDidScroll, false);
}

void CCGUIScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    const Point goal = finitePoint(offset);
    // The action belongs to the container, which others may keep alive longer than the view, hence
    // the weak pointer.
    CallFunc* arrive = CallFunc::create([view = WeakPtr(this), goal] {
        if (view) view->stoppedAnimatedScroll(goal);
    });
    Sequence* scroll = Sequence::create({MoveTo::create(seconds, goal), arrive});
    scroll->setTag(kScrollActionTag);
    // Must come before runAction: both scrolls carry the same tag, so stopping afterwards could
    // hit the new one.
    container_->stopActionByTag(kScrollActionTag);
    container_->runAction(scroll);
    schedule(kAnimationTimer, [this](float) { performedAnimatedScroll(); });
    tell(&CCGUIScrollViewDelegate::scrollViewDidAnimateStart);
}

Point CCGUIScrollView::minContainerOffset() const {
    // A view of 200 and content of 500 leave -300, so the offset runs from -300 to 0 either way.
    // Content of 120 leaves 80: normally both limits are 0, inverted both are 80, which pins the
    // content to the far side.
    const Point room = slack();
    return {getInverseX() ? room.x : std::min(room.x, 0.0f), getInverseY() ? room.y : std::min(room.y, 0.0f)};
}

Point CCGUIScrollView::maxContainerOffset() const {
    const Point room = slack();
    return {getInverseX() ? std::max(room.x, 0.0f) : 0, getInverseY() ? std::max(room.y, 0.0f) : 0};
}

Point CCGUIScrollView::restrictOffsetPoint(Point offset) const {
    const Point least = minContainerOffset();
    const Point most = maxContainerOffset();
    return {std::min(std::max(offset.x, least.x), most.x), std::min(std::max(offset.y, least.y), most.y)};
}

void CCGUIScrollView::relocateContainer(bool animated) {
    const Point inside = restrictOffsetPoint(getContentOffset());
    // Content already within its limits starts no animation and sends no event.
    if (inside != getContentOffset()) setContentOffset(inside, animated);
}

void CCGUIScrollView::updateInset() {
    if (!container_) return;
    // A view of 200 at ratio 0.2 widens limits of -300 and 0 to -340 and 40.
    const Point margin = Point(getViewSize().width, getViewSize().height) * insetRatio_;
    minInset_ = minContainerOffset() - margin;
    maxInset_ = maxContainerOffset() + margin;
}

void CCGUIScrollView::setZoomScale(float scale, bool animated) {
    if (animated) return setZoomScaleInDuration(scale, bounceDuration_);
    if (scale == getZoomScale() || std::isnan(scale)) return;
    // A listener told of the zoom may drop the last reference, and the offset is still to be set.
    const RefPtr self(this);
    const Point center = convertToWorldSpace(touchLength_ == 0 ? getViewSize().center() : touchPoint_);
    // The content point under the fixed centre is noted before scaling, and its shift is taken off
    // the offset afterwards. From zoom 1 to 2 at offset 0 in a view of 200, the point at 100 moves
    // to 200, so the offset becomes -100.
    const Point spot = container_->convertToNodeSpace(center);
    container_->setScale(std::clamp(scale, kMinZoom, kMaxZoom));
    updateInset();
    const Point drift = convertToNodeSpace(container_->convertToWorldSpace(spot)) - convertToNodeSpace(center);
    tell(&CCGUIScrollViewDelegate::scrollViewDidZoom);
    setContentOffset(getContentOffset() - drift);
}

void CCGUIScrollView::setZoomScaleInDuration(float scale, float seconds) {
    // Written as a negation so that NaN also takes the immediate way.
    if (!(seconds > 0)) return setZoomScale(scale);
    if (scale == getZoomScale()) return;
    runAction(Tween::create(seconds, getZoomScale(), scale, [this](Node&, float zoom) { setZoomScale(zoom); }));
}

void CCGUIScrollView::visitContents() {
    if (!clips_) return Layer::visitContents();
    Renderer::shared().pushScissor(Rect({}, getViewSize()));
    Layer::visitContents();
    Renderer::shared().popScissor();
}

Point CCGUIScrollView::slack() const {
    const Size content = getContentSize();
    return {getViewSize().width - content.width * container_->getScaleX(),
            getViewSize().height - content.height * container_->getScaleY()};
}

void CCGUIScrollView::performedAnimatedScroll() {
    if (dragging_) return unschedule(kAnimationTimer);
    tell(&CCGUIScrollViewDelegate::scrollViewDidScroll, true);
}

void CCGUIScrollView::stoppedAnimatedScroll(Point goal) {
    const RefPtr self(this);
    // Listeners cut the offset down to a page or a row, so it must not end a hair short of one.
    if (getContentOffset().distanceTo(goal) < kArrivalTolerance) container_->setPosition(goal);
    // Stopped before the listeners hear of the end: one that starts the next scroll from there
    // schedules this same timer, and stopping it later would silence that scroll.
    unschedule(kAnimationTimer);
    tell(&CCGUIScrollViewDelegate::scrollViewDidScroll, true);
    tell(&CCGUIScrollViewDelegate::scrollViewDidAnimateStop);
}

}  // namespace CCGUI
