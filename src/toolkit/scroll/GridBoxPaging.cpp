// The part of GridBox that turns pages.

#include "engine/core/Log.h"
#include "engine/script/LuaEngine.h"
#include "toolkit/scroll/GridBox.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr float kPageSnapSeconds = 0.1f;
/// In points a frame: the slowest swipe that is launched toward a page, and how much slower than needed that is done.
constexpr float kSlowestSwipe = 2;
constexpr float kLaunchShortfall = 3.5f;
/// Keeps an offset that is a whole number of pages from reading as one less through rounding.
constexpr float kPageTolerance = 1e-4f;

float pageLength(const GridBox& box) {
    return box.pagesVertically() ? box.getContentSize().height : box.getContentSize().width;
}

// A reference into the caller's point, so the same helper reads an offset and writes a target.
float& onPagingAxis(const GridBox& box, Point& point) {
    return box.pagesVertically() ? point.y : point.x;
}

/// True for the directions in which offsets are negative.
bool runsForward(const GridBox& box) {
    return box.getDirection() == eGBD_RIGHT || box.getDirection() == eGBD_DOWN;
}

// The drag that leads back to earlier pages. It bears the name of the side where the further pages
// lie, because pulling the content that way uncovers what is on the opposite side.
DragDirection backwardDrag(GridBoxDirection direction) {
    switch (direction) {
        case eGBD_RIGHT: return DragDirection::kRight;
        case eGBD_UP: return DragDirection::kUp;
        case eGBD_LEFT: return DragDirection::kLeft;
        default: return DragDirection::kDown;
    }
}

}  // namespace

void GridBox::setPageIndex(int page) {
    if (page < 0 || page == pageIndex_ || page > getPages()) return;
    // Stored before the call, so that a script asking for the page index gets the new one.
    pageIndex_ = page;
    onPageIndexChanged(page);
}

void GridBox::scrollToPageIndex(int page, float seconds) {
    if (direction_ != eGBD_RIGHT || page < 0 || page >= getPages() || page == pageIndex_) return;
    const Point target(-static_cast<float>(page) * getContentSize().width, 0);
    // The index isn't set here: scrollViewDidAnimateStop derives it from the offset reached.
    if (seconds != 0) return getScrollEngine()->setContentOffsetInDuration(target, seconds);
    setContentOffset(target);
    setPageIndex(page);
}

void GridBox::fixPosition() {
    const float width = getContentSize().width;
    const Point offset = getContentOffset();
    // Rounds an offset of 0 or less to the nearest page. At width 300, -400 gives trunc(-550 /
    // 300) = -1 and so -300, while -460 gives trunc(-610 / 300) = -2 and so -600.
    if (width > 0) setContentOffset({std::trunc((offset.x - width / 2) / width) * width, offset.y});
}

void GridBox::onPageIndexChanged(int page) {
    // The script or the handler may release the box or replace what is being called, so the box is
    // held, and the name and the id are copied before their calls.
    const RefPtr self(this);
    if (const std::string script = pageScript_; !script.empty()) {
        if (LuaEngine::shared().callGlobal(script, this, page) != 0) log("error execute %s by str\n", script.c_str());
    }
    const int id = pageHandler_.id();
    if (pageHandler_(this, page) != 0) log("error execute %d by handle\n", id);
}

void GridScrollViewDelegate::scrollViewDidScroll(CCGUIScrollView*, bool) {
    if (const RefPtr box = owner()) box->updateVisibleItems();
}

void GridScrollViewDelegate::scrollViewDidScrollStart(CCGUIScrollView* view) {
    const RefPtr box = owner();
    if (!box || !box->isSegment() || !runsForward(*box) || !(pageLength(*box) > 0)) return;
    Point swipe = view->getScrollDistance();
    const float velocity = onPagingAxis(*box, swipe);
    if (std::abs(velocity) <= kSlowestSwipe) return;

    Point offset = view->getContentOffset();
    // Page boundaries are counted from the canvas's origin. With pages of 300 and an offset of
    // -400, a negative velocity aims at 600, which is 200 away, and a positive one at 300, which
    // is 100 away.
    const float passed = std::abs(onPagingAxis(*box, offset));
    const float page = std::trunc(passed / pageLength(*box)) + (velocity < 0 ? 1.0f : 0.0f);
    const float distance = std::abs(passed - page * pageLength(*box));
    Point needed = view->calculateSpeed(box->pagesVertically() ? Size(0, distance) : Size(distance, 0));
    const float speed = onPagingAxis(*box, needed) - kLaunchShortfall;
    Point launch;
    // The distance above has no sign, so the direction of the swipe is put back here.
    onPagingAxis(*box, launch) = velocity < 0 ? -speed : speed;
    view->setScrollSpeed(launch);
}

void GridScrollViewDelegate::scrollViewDidScrollStop(CCGUIScrollView* view) {
    const RefPtr box = owner();
    if (!box || !box->isSegment()) return;
    fixPosition(*box, *view);
    box->updateVisibleItems();
}

void GridScrollViewDelegate::scrollViewDidAnimateStop(CCGUIScrollView* view) {
    const RefPtr box = owner();
    if (!box || !box->isSegment()) return;
    const float width = box->getContentSize().width;
    const bool countsPages = box->getDirection() == eGBD_RIGHT && width > 0;
    // Boxes that page in another direction report page 0.
    box->setPageIndex(countsPages ? truncate(std::abs(view->getContentOffset().x) / width + kPageTolerance) : 0);
    box->updateVisibleItems(false);
}

void GridScrollViewDelegate::fixPosition(const GridBox& box, CCGUIScrollView& view) {
    Point target = view.getContentOffset();
    const float length = pageLength(box);
    const DragDirection drag = view.getDragDirection();
    // Beyond its limits the view springs back by itself.
    if (target != view.restrictOffsetPoint(target) || drag == DragDirection::kNone || !(length > 0)) return;

    const float passed = std::abs(onPagingAxis(box, target));
    const float wholePages = std::floor(passed / length);
    const float rest = passed - wholePages * length;
    // On a box that pages right, moving a third of a page is enough to turn it. With pages of 300
    // and an offset of -400, rest is 100: after a drag to the left the view goes on to -600, and
    // after one to the right it settles at -300, since rest would have to exceed 200.
    const float threshold = (runsForward(box) ? length : 2 * length) / 3;
    const bool goesOn = drag == backwardDrag(box.getDirection()) ? rest > length - threshold : rest >= threshold;
    onPagingAxis(box, target) = (wholePages + (goesOn ? 1.0f : 0.0f)) * (runsForward(box) ? -length : length);
    view.setContentOffsetInDuration(target, kPageSnapSeconds);
}

}  // namespace CCGUI
