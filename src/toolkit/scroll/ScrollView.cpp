/*
 * Joins a canvas widget to a scroll engine: the canvas is added to the engine and the engine to
 * this view, and touches reach the engine after the script's handler has had its turn. A container
 * calls initWithCanvas to get a canvas of its own, fills it with putOnCanvas and sizes it with
 * resizeCanvas. A layout asked for with renderLater is done in updateNodes.
 */
#include "toolkit/scroll/ScrollView.h"

#include "engine/core/Log.h"

using namespace engine;

namespace CCGUI {
namespace {
constexpr int kScrollEngineZOrder = 10;
}

/// Tells its view of every child that leaves.
class ScrollView::Canvas : public Widget {
public:
    explicit Canvas(ScrollView* view) : view_(view) {}

protected:
    void onWidgetUnlisted(Widget* child) override {
        if (view_) view_->onCanvasChildLeft(child);
    }

private:
    // Weak, because the view owns this canvas and a strong reference back would keep both alive
    // for good.
    WeakPtr<ScrollView> view_;
};

bool ScrollView::init(const char* name) {
    setInverse(false, true);
    addChild(engine_, kScrollEngineZOrder, 0);
    return Widget::init(name);
}

void ScrollView::setCanvas(Widget* canvas) {
    if (!canvas) return;
    if (canvas_) return log("warning:canvas exist!\n");
    if (canvas->isAncestorOrSelfOf(this) || isChildOf(canvas)) {
        return log("ScrollView: %s cannot scroll its own ancestor %s.", getName(), canvas->getName());
    }
    const RefPtr self(this);
    const RefPtr keepAlive(canvas);
    canvas->removeFromParentAndCleanup(false);
    engine_->addChild(canvas, 0, 0);
    // If the engine has not taken the canvas, canvas_ stays null and another can still be set.
    if (canvas->getParent() != engine_->getContainer()) return;
    listWidget(*canvas);
    canvas_ = canvas;
    engine_->setContentSize(canvas->getContentSize());
}

void ScrollView::setContentSize(Size size) {
    engine_->setViewSize(size);
    Widget::setContentSize(size);
    updateScrollView();
}

void ScrollView::updateScrollView() {
    if (!canvas_) return;
    engine_->setContentSize(canvas_->getContentSize());
    setContentOffset(minContainerOffset());
}

void ScrollView::setInverse(bool x, bool y) {
    engine_->setInverseX(x);
    engine_->setInverseY(y);
}

void ScrollView::touchBegin(Touch* touch, Event* event) {
    const RefPtr self(this);
    // With child care it has heard the touch begin on the descendant.
    if (!isChildCare()) callTouchHandler(TouchPhase::kBegan, touch);
    // The handler may have ended this view, which self merely keeps in memory.
    if (isLiving()) engine_->ccTouchBegan(touch, event);
}

void ScrollView::touchMove(Touch* touch, Event* event) {
    const RefPtr self(this);
    callTouchHandler(TouchPhase::kMoved, touch);
    engine_->ccTouchMoved(touch, event);
}

void ScrollView::touchEnd(Touch* touch, Event* event) {
    const RefPtr self(this);
    callTouchHandler(TouchPhase::kEnded, touch);
    engine_->ccTouchEnded(touch, event);
}

void ScrollView::touchCancelled(Touch* touch, Event* event) {
    const RefPtr self(this);
    callTouchHandler(TouchPhase::kCancelled, touch);
    engine_->ccTouchCancelled(touch, event);
}

void ScrollView::updateNodes() {
    if (std::exchange(layoutIsStale_, false)) {
        // Read before render, which may move the view. It is restricted afterwards, as the canvas
        // may have changed size.
        const Point offset = getContentOffset();
        render();
        setContentOffset(engine_->restrictOffsetPoint(offset));
    }
    Widget::updateNodes();
}

bool ScrollView::initWithCanvas(const char* name, const char* canvasName, CCGUIScrollViewStyle style) {
    ownCanvas_ = makeRef<Canvas>(this);
    if (!ScrollView::init(name) || !ownCanvas_->init(canvasName)) return false;
    setCanvas(ownCanvas_);
    setStyle(style);
    return true;
}

bool ScrollView::putOnCanvas(Widget* child) {
    ownCanvas_->addWidget(child);
    return child && child->getParent() == ownCanvas_.get();
}

void ScrollView::resizeCanvas(Size size) {
    // The layout is being done now, so one that was asked for earlier is no longer due.
    layoutIsStale_ = false;
    ownCanvas_->setContentSize(size);
    engine_->setContentSize(size);
}

void ScrollView::onWidgetUnlisted(Widget* child) {
    // A canvas of the view's own stays set even when it is taken out, since the layout code of
    // containers uses getCanvas without checking for null.
    if (child == canvas_ && !ownCanvas_) canvas_ = nullptr;
}

}  // namespace CCGUI
