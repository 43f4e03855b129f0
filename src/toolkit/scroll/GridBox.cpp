/*
 * Keeps a grid's cells in one ordered list and lays them out page by page on the scroll view's
 * canvas. Adding or removing cells, or changing the shape or the size, leads to render, which
 * places the cells through centerOf, fits the canvas to whole pages and goes back to the first
 * one. It ends with updateVisibleItems, which hides cells beside the view and which the delegate
 * repeats during scrolling.
 */
#include "toolkit/scroll/GridBox.h"

#include <algorithm>

#include "engine/core/Assert.h"

using namespace engine;

namespace CCGUI {
namespace {

/// The glide ends early, and the snap finishes the move.
constexpr float kGridStopDistanceFactor = 12;

}  // namespace

bool GridBox::init(const char* name, GridBoxDirection direction, int rows, int columns) {
    direction_ = direction;
    rows_ = rows;
    columns_ = columns;
    if (!initWithCanvas(name, "", pagesVertically() ? kScrollVertical : kScrollHorizontal)) return false;
    const Size cell = getCanvas()->getContentSize();
    resizeCanvas({static_cast<float>(columns) * cell.width, static_cast<float>(rows) * cell.height});
    setScrollDelegate(makeRef<GridScrollViewDelegate>(this));
    setScrollDeaccelDist(getScrollDeaccelDist() * kGridStopDistanceFactor);
    return true;
}

void GridBox::addGrids(int count) {
    // Subtracting on the right keeps a huge count from overflowing, which adding it to the current
    // count could do.
    if (count <= 0 || !ENGINE_ASSERT_MSG(count <= kMostCells - getGridsCount(), "too many cells")) return;
    for (; count > 0; --count) {
        Widget* cell = Widget::create("widget");
        if (putOnCanvas(cell)) cells_.emplace_back(cell);
    }
    render();
}

void GridBox::removeGrids(int count) {
    if (count <= 0) return;
    const RefPtr self(this);
    // A copy, taken from the last cell backward, because onCanvasChildLeft erases from cells_ as
    // cells leave. With 3 cells, a count of 10 takes 3.
    const std::vector<RefPtr<Widget>> leaving(cells_.rbegin(), cells_.rbegin() + std::min(count, getGridsCount()));
    for (Widget* cell : leaving) getCanvas()->removeWidget(cell);
    render();
}

bool GridBox::removeGridByIndex(int index) {
    Widget* cell = getItem(index);
    if (!cell) return false;
    const RefPtr self(this);
    getCanvas()->removeWidget(cell);
    render();
    return true;
}

bool GridBox::setGridsCount(int count) {
    if (count < 0) return false;
    const RefPtr self(this);
    if (count > getGridsCount()) {
        addGrids(count - getGridsCount());
    } else {
        removeGrids(getGridsCount() - count);
    }
    return count == getGridsCount();
}

void GridBox::clearAllGrids() {
    const RefPtr self(this);
    // Emptied before the canvas is, so that onCanvasChildLeft finds nothing to erase and asks for
    // no later render.
    cells_.clear();
    selection_ = nullptr;
    pageIndex_ = 0;
    getCanvas()->clearWidgets();
}

Widget* GridBox::getItem(int index) const {
    return index >= 0 && index < getGridsCount() ? cells_[static_cast<size_t>(index)].get() : nullptr;
}

void GridBox::setSelection(int index) {
    if (Widget* cell = getItem(index)) selection_ = cell;
}

int GridBox::getPages() const {
    // With 6 cells a page, 6 cells give 5 / 6 + 1 = 1 page, and 7 cells give 6 / 6 + 1 = 2.
    return cells_.empty() || getNumPerPage() == 0 ? 1 : (getGridsCount() - 1) / getNumPerPage() + 1;
}

void GridBox::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    render();
}

void GridBox::render() {
    if (!getCanvas() || getNumPerPage() == 0) return;
    const Size box = getContentSize();
    const Size cell(box.width / static_cast<float>(columns_), box.height / static_cast<float>(rows_));
    for (int index = 0; index < getGridsCount(); ++index) placed(getItem(index), centerOf(index, cell), cell);

    const auto pages = static_cast<float>(cells_.empty() ? 0 : getPages());
    resizeCanvas(direction_ == eGBD_DOWN ? Size(box.width, pages * box.height) : Size(pages * box.width, box.height));
    // Must agree with centerOf: page 0 lies at the left end of the canvas when paging right, but
    // at the top when paging down.
    setContentOffset(direction_ == eGBD_RIGHT || direction_ == eGBD_UP ? maxContainerOffset() : minContainerOffset());
    updateVisibleItems(false);
}

void GridBox::updateVisibleItems(bool throttled) {
    const Point offset = getContentOffset();
    if (getNumPerPage() == 0 || !throttle_.admits(pagesVertically() ? offset.y : offset.x, throttled)) return;
    for (int index = 0; index < getGridsCount(); ++index) {
        Widget* cell = getItem(index);
        const float width = cell->getContentSize().width;
        // Columns are numbered across the pages. With 2 rows and 3 columns, index 7 gives 7 / 6 *
        // 3 + 7 % 3 = 4, the second column of page 1.
        const int column = index / getNumPerPage() * columns_ + index % columns_;
        const float left = static_cast<float>(column) * width + offset.x;
        cell->setVisible(pagesVertically() || (left > -width && left < getContentSize().width));
    }
}

void GridBox::onCanvasChildLeft(Widget* child) {
    if (selection_ == child) selection_ = nullptr;
    if (std::erase_if(cells_, [child](const Widget* cell) { return cell == child; }) > 0) renderLater();
}

void GridBox::reshape(int& count, int wanted) {
    if (wanted > 0 && std::exchange(count, wanted) != wanted) render();
}

// Y grows upward, so rows are measured down from the top of the box. In a 300 by 200 box with 2
// rows and 3 columns, index 7 is on page 1 at (150, 150), which becomes (450, 150) when paging
// right.
Point GridBox::centerOf(int index, Size cell) const {
    const Size box = getContentSize();
    const int page = index / getNumPerPage();
    const Point onPage((static_cast<float>(index % columns_) + 0.5f) * cell.width,
                       box.height - (static_cast<float>(index / columns_ % rows_) + 0.5f) * cell.height);
    if (direction_ == eGBD_RIGHT) return onPage + Point(static_cast<float>(page) * box.width, 0);
    if (direction_ == eGBD_DOWN) return onPage + Point(0, static_cast<float>(getMaxPageIndex() - page) * box.height);
    return {cell.width / 2, -cell.height / 2};
}

}  // namespace CCGUI
