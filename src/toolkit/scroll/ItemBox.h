#pragma once

#include <vector>

#include "toolkit/scroll/CullThrottle.h"
#include "toolkit/scroll/ScrollView.h"

namespace CCGUI {

/// Where an item box keeps its first item: at the top, at the bottom, at the left or at the right.
enum ItemBoxDirection : uint8_t { kItemBoxTop, kItemBoxDown, kItemBoxLeft, kItemBoxRight };

/// A strip of widgets. It sets their visibility, so that only those in view are drawn, and can snap to them when the
/// scrolling stops. Indexes count from 0.
class ItemBox : public ScrollView {
public:
    static ItemBox* create(const char* name) { return engine::create<ItemBox>(name); }
    bool init(const char* name);

    /// One of `ItemBoxDirection`; any other value changes nothing.
    void setDirection(int direction);
    ItemBoxDirection getDirection() const { return direction_; }
    /// While on, items are aligned across the strip: to the left in a column, to the middle in a row.
    void setAdjustPosX(bool adjusts) { adjustsPosition_ = adjusts; }
    bool isAdjustPosX() const { return adjustsPosition_; }

    /// What is in view stays where it is. Null is reported as a script error.
    void addItem(Widget* item);
    /// Past the end it appends.
    void insertItem(int index, Widget* item);
    virtual void removeItem(int index) { takeOut(index, &Widget::removeWidget); }
    /// The item stays alive, to be added again.
    virtual void delinkItem(int index) { takeOut(index, &Widget::delinkWidget); }
    void clearItems();
    /// False when nothing has changed.
    virtual bool changeItemIndex(Widget* item, int index);

    int getItemCount() const { return static_cast<int>(items_.size()); }
    virtual Widget* getItem(int index) const;
    /// -1 for a stranger.
    virtual int getItemIndex(const Widget* item) const;
    /// The length of the strip, whichever way it runs.
    float getTotalHeight() const { return lengthOf(0, items_.size()); }

    /// Lays the items out and shows the first or, when that is at the bottom, the last.
    void render() override;
    void updateLayout() { render(); }
    virtual void updateVisibleItems(bool throttled);
    /// A plain switch: on hides the box, and off shows it.
    void setRenderVisible(bool on) override;

    // Positioning and snapping (ItemBoxSegments.cpp). A segment is as long as the first item.

    virtual void moveToTop() { setContentOffset(minContainerOffset()); }
    virtual void moveToBottom();
    engine::Point getIndexOffset(int index) const;
    void setContentOffsetByIndex(int index, float seconds);
    /// Both work only with the first item at the top.
    void makeItemInBottom(int index);
    void makeItemInArea(int index);

    virtual void setSegment(bool snaps) { snaps_ = snaps; }
    virtual bool isSegment() const { return snaps_; }
    int getSegmentIndex() const { return segmentIndex_; }
    void updateSegmentIndex() { segmentIndex_ = locateSegment().index; }
    /// Receives (segment index, item count) when a snap begins and when it ends.
    virtual void setScrollHandle(engine::ScriptHandler handler) { scrollHandler_ = std::move(handler); }
    virtual const engine::ScriptHandler& getScrollHandle() const { return scrollHandler_; }

protected:
    using Items = std::vector<engine::RefPtr<Widget>>;

    const Items& items() const { return items_; }
    void onCanvasChildLeft(Widget* child) override;

private:
    friend class ItemScrollViewDelegate;

    struct Segment {
        /// The nearest segment boundary, as an offset along the strip.
        float boundary = 0;
        int index = 0;
        bool contentOverflows = false;
    };

    bool isVertical() const { return direction_ == kItemBoxTop || direction_ == kItemBoxDown; }
    float along(engine::Point point) const { return isVertical() ? point.y : point.x; }
    float along(engine::Size size) const { return isVertical() ? size.height : size.width; }
    float lengthOf(size_t first, size_t end) const;
    /// The items from the bottom, or from the left.
    Widget* fromLowEnd(size_t place) const;

    bool enlist(Widget* item, size_t index);
    void takeOut(int index, void (Widget::*remove)(Widget*));
    void placeItems();

    Segment locateSegment() const;
    void jumpToRow(float y);
    /// Also tells the scroll handler.
    engine::Point chooseSnapTarget();

    Items items_;
    engine::ScriptHandler scrollHandler_;
    CullThrottle throttle_;
    int segmentIndex_ = 0;
    ItemBoxDirection direction_ = kItemBoxTop;
    bool snaps_ = false;
    bool adjustsPosition_ = true;
};

/// Culls and snaps an item box.
class ItemScrollViewDelegate : public OwnedScrollDelegate<ItemBox> {
public:
    using OwnedScrollDelegate::OwnedScrollDelegate;

    void scrollViewDidScroll(CCGUIScrollView*, bool animated) override;
    void scrollViewDidScrollStop(CCGUIScrollView*) override;
    void scrollViewDidAnimateStop(CCGUIScrollView*) override;
};

}  // namespace CCGUI
