#pragma once

#include <string>
#include <vector>

#include "toolkit/scroll/CullThrottle.h"
#include "toolkit/scroll/ScrollView.h"

namespace CCGUI {

/// Where the further pages lie. Only right and down lay cells out.
enum GridBoxDirection : int32_t { eGBD_RIGHT, eGBD_UP, eGBD_LEFT, eGBD_DOWN };

/// Equal cells, which scripts fill, on pages of the box's size. A swipe turns the page. Indexes count from 0.
class GridBox : public ScrollView {
public:
    static GridBox* create(const char* name, GridBoxDirection direction, int rows, int columns) {
        return engine::create<GridBox>(name, direction, rows, columns);
    }
    bool init(const char* name, GridBoxDirection direction, int rows, int columns);

    // Every change of the cells, the rows, the columns or the size brings the first page into view.

    void addGrids(int count);
    /// Removes that many from the end.
    void removeGrids(int count);
    bool removeGridByIndex(int index);
    /// True when there are then that many.
    bool setGridsCount(int count);
    /// Also resets the page index, without telling anyone.
    void clearAllGrids();
    /// Does nothing: a grid box holds only its cells.
    void addWidget(Widget*) override {}

    int getGridsCount() const { return static_cast<int>(cells_.size()); }
    Widget* getItem(int index) const;
    Widget* getItem(int row, int column) const { return getItem(engine::truncate(1.0 * row * columns_ + column)); }
    Widget* getSelection() const { return selection_; }
    void setSelection(int index);

    /// Counts below 1 are ignored.
    void setPageRow(int rows) { reshape(rows_, rows); }
    void setPageColumn(int columns) { reshape(columns_, columns); }
    int getPageRow() const { return rows_; }
    int getPageColumn() const { return columns_; }
    int getNumPerPage() const { return rows_ > 0 && columns_ > 0 ? engine::truncate(1.0 * rows_ * columns_) : 0; }
    /// At least 1.
    int getPages() const;
    int getMaxPageIndex() const { return getPages() - 1; }
    virtual GridBoxDirection getDirection() const { return direction_; }

    void setContentSize(engine::Size size) override;
    void render() override;
    void updateVisibleItems(bool throttled = true);

    // Paging (GridBoxPaging.cpp)

    void setSegment(bool snaps) { snaps_ = snaps; }
    bool isSegment() const { return snaps_; }
    virtual int getPageIndex() const { return pageIndex_; }
    /// Changes the index and tells the script; the view stays.
    void setPageIndex(int page);
    /// Only for pages that lie side by side. The index follows when the view has arrived.
    void scrollToPageIndex(int page, float seconds);
    /// Jumps to the nearest page.
    void fixPosition();

    /// The global function of that name, and then the handler, receive (box, page).
    virtual void setPageIndexChangedScript(const char* name) { pageScript_ = engine::textOrEmpty(name); }
    virtual void setPageIndexChangedHandle(engine::ScriptHandler handler) { pageHandler_ = std::move(handler); }
    virtual void onPageIndexChanged(int page);

    bool pagesVertically() const { return direction_ == eGBD_UP || direction_ == eGBD_DOWN; }

protected:
    void onCanvasChildLeft(Widget* child) override;

private:
    void reshape(int& count, int wanted);
    engine::Point centerOf(int index, engine::Size cell) const;

    std::vector<engine::RefPtr<Widget>> cells_;
    engine::WeakPtr<Widget> selection_;
    GridBoxDirection direction_ = eGBD_RIGHT;
    int rows_ = 0;
    int columns_ = 0;
    int pageIndex_ = 0;
    bool snaps_ = true;
    std::string pageScript_;
    engine::ScriptHandler pageHandler_;
    CullThrottle throttle_;
};

/// Culls a grid box, and carries its swipes on to a whole page.
class GridScrollViewDelegate : public OwnedScrollDelegate<GridBox> {
public:
    using OwnedScrollDelegate::OwnedScrollDelegate;

    void scrollViewDidScroll(CCGUIScrollView*, bool animated) override;
    void scrollViewDidScrollStart(CCGUIScrollView* view) override;
    void scrollViewDidScrollStop(CCGUIScrollView* view) override;
    void scrollViewDidAnimateStop(CCGUIScrollView* view) override;

private:
    static void fixPosition(const GridBox& box, CCGUIScrollView& view);
};

}  // namespace CCGUI
