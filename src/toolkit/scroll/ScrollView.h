#pragma once

#include "toolkit/core/Widget.h"
#include "toolkit/scroll/CCGUIScrollView.h"

namespace CCGUI {

/// A window onto one widget, its canvas, that the player drags. It takes over the moving touches of its descendants.
/// Content shorter than the view starts at the top.
class ScrollView : public Widget {
public:
    static ScrollView* create(const char* name) { return engine::create<ScrollView>(name); }
    static ScrollView* create(const char* name, engine::Point position, engine::Size size) {
        return placed(create(name), position, size);
    }

    ScrollView() : Widget(CCGUI_WIDGET_TYPE_SCROLL) { setTouchable(true); }
    bool init(const char* name);

    /// Null, and a second canvas, are refused.
    void setCanvas(Widget* canvas);
    Widget* getCanvas() const { return canvas_; }
    CCGUIScrollView* getScrollEngine() const { return engine_; }

    /// Also jumps to the minimum offset, which is the top.
    void setContentSize(engine::Size size) override;
    /// Takes up a change of the canvas's size, and jumps to the minimum offset.
    void updateScrollView();

    // These are the scroll engine's.
    CCGUIScrollViewDelegate* getScrollDelegate() const { return engine_->getScrollDelegate(); }
    void setScrollDelegate(CCGUIScrollViewDelegate* delegate) { engine_->setScrollDelegate(delegate); }
    void setStyle(CCGUIScrollViewStyle style) { engine_->setStyle(style); }
    void setClip(bool clips) { engine_->setClippingToBounds(clips); }
    void setBounceable(bool bounceable) { engine_->setBounceable(bounceable); }
    void setZoomScale(float scale) { engine_->setZoomScale(scale); }
    void setInverse(bool x, bool y);
    void setContentOffset(engine::Point offset) { engine_->setContentOffset(offset); }
    engine::Point getContentOffset() const { return engine_->getContentOffset(); }
    engine::Point minContainerOffset() const { return engine_->minContainerOffset(); }
    engine::Point maxContainerOffset() const { return engine_->maxContainerOffset(); }
    void setScrollDeaccelRate(float rate) { engine_->setScrollDeaccelRate(rate); }
    float getScrollDeaccelRate() const { return engine_->getScrollDeaccelRate(); }
    void setScrollDeaccelDist(float distance) { engine_->setScrollDeaccelDist(distance); }
    float getScrollDeaccelDist() const { return engine_->getScrollDeaccelDist(); }
    void setBounceDuration(float seconds) { engine_->setBounceDuration(seconds); }
    float getBounceDuration() const { return engine_->getBounceDuration(); }
    void setInsetRatio(float ratio) { engine_->setInsetRatio(ratio); }
    float getInsetRatio() const { return engine_->getInsetRatio(); }
    void setMoveInch(float inches) { engine_->setMoveInch(inches); }
    float getMoveInch() const { return engine_->getMoveInch(); }

    // There are no scroll bars.
    void setVisibleVScroll(bool) {}
    void setVisibleHScroll(bool) {}
    bool isVisibleVScroll() const { return false; }
    bool isVisibleHScroll() const { return false; }

    // A scroll view is never clicked or held: a touch goes to the script's handler and then to the scroll engine.
    using Widget::touchBegin;
    using Widget::touchEnd;
    using Widget::touchMove;
    void touchBegin(engine::Touch* touch, engine::Event* event) override;
    void touchMove(engine::Touch* touch, engine::Event* event) override;
    void touchEnd(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

    void updateNodes() override;

protected:
    /// More cells than any screen has use for, and few enough to be built and taken down without a stall.
    static constexpr int kMostCells = 10000;

    /// For containers that fill a canvas of their own. From then on `getCanvas` is never null.
    bool initWithCanvas(const char* name, const char* canvasName, CCGUIScrollViewStyle style);
    /// Adds a child to the canvas; false when it did not end up there.
    bool putOnCanvas(Widget* child);
    /// A child has left that canvas, by whatever road. It must not call scripts.
    virtual void onCanvasChildLeft(Widget* /*child*/) {}

    /// Lays out the canvas.
    virtual void render() {}
    /// Has `render` run before the next frame is drawn, with the view kept where it is, unless it runs anyway.
    void renderLater() { layoutIsStale_ = true; }
    /// Gives the canvas its size, without moving the view.
    void resizeCanvas(engine::Size size);

    void onWidgetUnlisted(Widget* child) override;

private:
    class Canvas;

    const engine::RefPtr<CCGUIScrollView> engine_ = CCGUIScrollView::create();
    engine::WeakPtr<Widget> canvas_;
    engine::RefPtr<Widget> ownCanvas_;
    bool layoutIsStale_ = false;
};

}  // namespace CCGUI
