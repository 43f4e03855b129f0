// The part of ItemBox that moves the view to an item, on request or when the scrolling stops.

#include <algorithm>

#include "toolkit/scroll/ItemBox.h"

using namespace engine;

namespace CCGUI {
namespace {
constexpr float kItemSnapSeconds = 0.2f;
}

void ItemBox::moveToBottom() {
    // Content that fits stays put. In a row nothing moves either, as placeItems makes the canvas
    // as high as the box.
    if (getContentSize().height < getCanvas()->getContentSize().height) setContentOffset(maxContainerOffset());
}

Point ItemBox::getIndexOffset(int index) const {
    // Counts in segments, not in real item lengths: index 3 with a first item of 50 gives -150.
    // The index isn't checked against the list.
    const float offset = items_.empty() ? 0 : -static_cast<float>(index) * lengthOf(0, 1);
    return isVertical() ? Point(0, offset) : Point(offset, 0);
}

void ItemBox::setContentOffsetByIndex(int index, float seconds) {
    if (seconds == 0) return setContentOffset(getIndexOffset(index));
    getScrollEngine()->setContentOffsetInDuration(getIndexOffset(index), seconds);
}

void ItemBox::makeItemInBottom(int index) {
    if (direction_ != kItemBoxTop || !getItem(index)) return;
    // The later items lie below this one. With 5 items of 40 and a largest offset of 0, index 2
    // gives -80, which brings its lower edge to the bottom of the view.
    jumpToRow(maxContainerOffset().y - lengthOf(static_cast<size_t>(index) + 1, items_.size()));
}

void ItemBox::makeItemInArea(int index) {
    const Widget* item = getItem(index);
    if (direction_ != kItemBoxTop || !item) return;
    // Brings the item's upper edge to the top of the view: a view of 200 and an item of 40
    // centered at 220 give -40.
    jumpToRow(getContentSize().height - (item->getPositionY() + item->getContentSize().height / 2));
}

void ItemBox::jumpToRow(float y) {
    const RefPtr self(this);
    setContentOffset(getScrollEngine()->restrictOffsetPoint({minContainerOffset().x, y}));
    // Comes after the move, because the index is worked out from the current offset.
    updateSegmentIndex();
}

ItemBox::Segment ItemBox::locateSegment() const {
    const float length = items_.empty() ? 0 : lengthOf(0, 1);
    if (!(length > 0)) return {};

    const DragDirection drag = getScrollEngine()->getDragDirection();
    float offset = along(getContentOffset());
    if (drag == DragDirection::kLeft || drag == DragDirection::kRight) offset = getContentOffset().x;
    if (drag == DragDirection::kUp || drag == DragDirection::kDown) offset = getContentOffset().y;

    // With segments of 50, an offset of -120 and a smallest offset of -300, nearest is -2 and
    // beyondView is 6. The boundary is then -100, and the index is 6 - 2 = 4 in a column, counted
    // from the top, or 2 in a row.
    const double nearest = std::trunc((offset - length / 2) / length);
    const double beyondView = std::trunc((length / 2 - along(minContainerOffset())) / length);
    if (!(beyondView > 0)) return {};
    const double passed = std::min(-nearest, beyondView);
    return {static_cast<float>(nearest) * length, truncate(isVertical() ? beyondView - passed : passed), true};
}

Point ItemBox::chooseSnapTarget() {
    const Segment segment = locateSegment();
    const int index = std::clamp(segment.index, 0, std::max(getItemCount() - 1, 0));
    Point target = getContentOffset();
    (isVertical() ? target.y : target.x) = segment.boundary;
    if (direction_ == kItemBoxTop) {
        // Uses the real lengths of the items before the index, so the snap meets an item's edge
        // even when lengths differ.
        target.y = std::min(minContainerOffset().y + lengthOf(0, static_cast<size_t>(index)), maxContainerOffset().y);
    }
    // The handler may release the box, so callers must hold a reference. During the call
    // getSegmentIndex still gives the previous index.
    scrollHandler_(index, getItemCount());
    segmentIndex_ = index;
    return segment.contentOverflows ? target : minContainerOffset();
}

void ItemScrollViewDelegate::scrollViewDidScroll(CCGUIScrollView*, bool animated) {
    // Only animated moves are throttled; after any other move the culling pass runs at once.
    if (const RefPtr box = owner()) box->updateVisibleItems(animated);
}

void ItemScrollViewDelegate::scrollViewDidScrollStop(CCGUIScrollView* view) {
    const RefPtr box = owner();
    if (!box || !box->isSegment()) return;
    const Point target = box->chooseSnapTarget();
    if (box->isVertical() || target.y != 0 || target.x <= 0) view->setContentOffsetInDuration(target, kItemSnapSeconds);
}

void ItemScrollViewDelegate::scrollViewDidAnimateStop(CCGUIScrollView* view) {
    // Set without a glide, whose end would lead back here.
    if (const RefPtr box = owner(); box && box->isSegment()) view->setContentOffset(box->chooseSnapTarget());
}

}  // namespace CCGUI
