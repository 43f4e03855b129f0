#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "toolkit/scroll/CCGUIScrollViewDelegate.h"

namespace CCGUI {

/// The axes along which the content may move.
enum CCGUIScrollViewStyle : int32_t { kScrollHorizontal, kScrollVertical, kScrollBoth };

/// Where the last step of a drag went.
enum class DragDirection : int32_t { kNone, kRight, kUpRight, kUp, kUpLeft, kLeft, kDownLeft, kDown, kDownRight };

/// Shows the part of one container node that falls inside its view, and moves that node: by dragging, gliding on,
/// springing back and pinching. The container's position is the content offset. The owner hands it the touches.
class CCGUIScrollView : public engine::Layer {
public:
    static CCGUIScrollView* create() { return engine::create<CCGUIScrollView>(); }
    /// Makes a container when given none.
    static CCGUIScrollView* create(engine::Size viewSize, engine::Node* container);

    bool init() override { return initWithViewSize({200, 200}, nullptr); }
    bool initWithViewSize(engine::Size viewSize, engine::Node* container);

    CCGUIScrollViewDelegate* getScrollDelegate() const { return delegate_; }
    void setScrollDelegate(CCGUIScrollViewDelegate* delegate) { delegate_ = delegate; }

    // The view and its content

    engine::Node* getContainer() const { return container_; }
    /// Removes all children first. Null changes nothing.
    void setContainer(engine::Node* container);
    /// Anchors the child at its corner and puts it into the container.
    void addChild(engine::Node* child, int zOrder, int tag) override;
    using Layer::addChild;

    /// The content size is the container's; the node's own is the view size.
    void setContentSize(engine::Size size) override;
    engine::Size getContentSize() const override;
    void setViewSize(engine::Size size) { Layer::setContentSize(size); }
    engine::Size getViewSize() const { return Layer::getContentSize(); }
    /// In world space.
    engine::Rect getViewRect() const;
    /// For a child of the container.
    bool isNodeVisible(const engine::Node* node) const;
    void setClippingToBounds(bool clips) { clips_ = clips; }

    /// Both reach the container and its direct children.
    void pause(engine::Object* sender = nullptr);
    void resume(engine::Object* sender = nullptr);

    // The offset

    engine::Point getContentOffset() const { return container_->getPosition(); }
    /// An immediate change stays within the limits only when bouncing is off.
    void setContentOffset(engine::Point offset, bool animated = false);
    /// Replaces an animated change under way, whose end is then never reported.
    void setContentOffsetInDuration(engine::Point offset, float seconds);

    engine::Point minContainerOffset() const;
    engine::Point maxContainerOffset() const;
    engine::Point restrictOffsetPoint(engine::Point offset) const;
    /// Brings the content back within its limits.
    void relocateContainer(bool animated);
    /// Works out how far past the limits a glide may run.
    void updateInset();

    /// Content smaller than the view rests at the right, or at the top.
    virtual void setInverseX(bool inverse) { inverseX_ = inverse; }
    virtual void setInverseY(bool inverse) { inverseY_ = inverse; }
    virtual bool getInverseX() const { return inverseX_; }
    virtual bool getInverseY() const { return inverseY_; }

    // Zoom, which keeps the middle of the view or of the pinch in place

    float getZoomScale() const { return container_->getScale(); }
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds);
    void setFingerScalable(bool scalable) { fingerScalable_ = scalable; }

    // The feel

    virtual void setStyle(CCGUIScrollViewStyle style) { style_ = style; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    /// What is left of the speed after each frame of a glide. At 0 or below a glide ends after its first frame.
    void setScrollDeaccelRate(float rate) { decelerationRate_ = rate; }
    float getScrollDeaccelRate() const { return decelerationRate_; }
    /// The speed, in points a frame, at which a glide ends. Below 0.01 it counts as 0.01.
    void setScrollDeaccelDist(float distance) { stopDistance_ = distance; }
    float getScrollDeaccelDist() const { return stopDistance_; }
    void setBounceDuration(float seconds) { bounceDuration_ = seconds; }
    float getBounceDuration() const { return bounceDuration_; }
    /// The share of the view by which a glide may pass the limits.
    void setInsetRatio(float ratio) { insetRatio_ = ratio; }
    float getInsetRatio() const { return insetRatio_; }
    /// How far a finger travels before it drags.
    void setMoveInch(float inches) { moveInch_ = inches; }
    float getMoveInch() const { return moveInch_; }

    // Dragging and gliding (CCGUIScrollViewTouch.cpp)

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void setTouchEnabled(bool enabled) override;
    void registerWithTouchDispatcher() override;
    void onExit() override;

    DragDirection getDragDirection() const { return direction_; }
    /// In points a frame: the last step of the drag, and then the speed of the glide.
    engine::Point getScrollDistance() const { return scrollDistance_; }
    void setScrollSpeed(engine::Point speed) { scrollDistance_ = speed; }
    /// The speed from which a glide covers the distance, and the reverse. A glide that would never end is cut short.
    virtual engine::Point calculateSpeed(engine::Size distance) const;
    virtual engine::Size calculateDistance(engine::Point speed) const;

protected:
    void visitContents() override;

private:
    template <class... Arguments>
    void tell(void (CCGUIScrollViewDelegate::*event)(CCGUIScrollView*, Arguments...), Arguments... arguments) {
        const engine::RefPtr self(this);
        if (const engine::RefPtr delegate = delegate_) (delegate.get()->*event)(this, arguments...);
    }

    /// The view's size less the scaled content's.
    engine::Point slack() const;
    void performedAnimatedScroll();
    void stoppedAnimatedScroll(engine::Point goal);

    bool isRecorded(const engine::Touch* touch) const;
    void forgetTouch(const engine::Touch* touch);
    void forgetTouches();
    float pinchLength() const;
    void drag(const engine::Touch* touch);
    void noteDirection();
    /// The stop distance, or the least that lets every glide end.
    float glideStopDistance() const;
    void deaccelerateScrolling();

    engine::RefPtr<engine::Node> container_;
    engine::RefPtr<CCGUIScrollViewDelegate> delegate_;

    CCGUIScrollViewStyle style_ = kScrollBoth;
    float decelerationRate_ = 0.96f;
    float stopDistance_ = 1;
    float bounceDuration_ = 0.15f;
    float insetRatio_ = 0.2f;
    float moveInch_ = 7.0f / 160;
    engine::Point minInset_;
    engine::Point maxInset_;

    std::vector<engine::RefPtr<engine::Touch>> touches_;
    engine::Point touchPoint_;
    float touchLength_ = 0;
    engine::Point scrollDistance_;
    DragDirection direction_ = DragDirection::kNone;
    int glideFrames_ = 0;

    bool fingerScalable_ = false;
    bool bounceable_ = true;
    bool clips_ = true;
    bool inverseX_ = false;
    bool inverseY_ = false;
    bool dragging_ = false;
    bool touchMoved_ = false;
    bool decelerating_ = false;
};

}  // namespace CCGUI
