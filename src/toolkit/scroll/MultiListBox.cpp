/*
 * Builds a table of text cells on the view's own canvas, kept row by row in cells_ with one width
 * per column. Adding a row or a column first creates the cells, then places them, then fits the
 * canvas and the view to them. That order matters, because the later steps read the sizes of the
 * cells.
 */
#include "toolkit/scroll/MultiListBox.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr float kTableRowHeight = 30;
constexpr int kFirstColumnWidth = 102;

}  // namespace

bool MultiListBox::init(const char* name, int rows, int columns) {
    // Counts below 1 enter the product as 1, so two negative counts cannot multiply to a large
    // positive one, and 0 rows with 20000 columns are refused too. The factor 1.0 makes it a
    // double, which large counts cannot overflow.
    if (!ENGINE_ASSERT_MSG(1.0 * std::max(rows, 1) * std::max(columns, 1) <= kMostCells, "too many cells") ||
        !initWithCanvas(name, "canvas for MultiListBox", kScrollVertical)) {
        return false;
    }
    columnWidths_.assign(static_cast<size_t>(std::max(columns, 0)), kFirstColumnWidth);
    for (; rows > 0; --rows) appendRow();
    updateTextPosition();
    updateContentSize();
    return true;
}

void MultiListBox::addColumn(const char*, int width) {
    columnWidths_.push_back(width);
    for (size_t row = 0; row < cells_.size(); ++row) appendCell(row);
    updateTextPosition();
    updateContentSize();
}

void MultiListBox::addRow() {
    appendRow();
    updateTextPosition();
    updateContentSize();
}

void MultiListBox::setItem(const char* text, int row, int column) {
    if (row < 0 || column < 0 || std::cmp_greater_equal(row, cells_.size()) ||
        std::cmp_greater_equal(column, columnWidths_.size())) {
        return;
    }
    cells_[static_cast<size_t>(row)][static_cast<size_t>(column)]->setText(text);
}

void MultiListBox::updateTextPosition() {
    // Y grows upwards, so this starts at the table's top: with three rows y begins at 90 and the
    // rows sit at 60, 30 and 0.
    float y = static_cast<float>(cells_.size()) * kTableRowHeight;
    for (const auto& row : cells_) {
        y -= kTableRowHeight;
        float x = 0;
        for (TextBox* cell : row) {
            // A cell that has left the canvas is not moved, but its width still counts, so the
            // later columns stay in line.
            if (cell->getParent() == getCanvas()) cell->setPosition(Point(x, y));
            x = std::trunc(x + cell->getContentSize().width);
        }
    }
}

void MultiListBox::updateContentSize() {
    float width = 0;
    if (!cells_.empty()) {
        for (const TextBox* cell : cells_.front()) width = std::trunc(width + cell->getContentSize().width);
    }
    resizeCanvas({width, static_cast<float>(cells_.size()) * kTableRowHeight});
    setContentSize({width, getContentSize().height});
}

void MultiListBox::appendRow() {
    cells_.emplace_back();
    while (cells_.back().size() < columnWidths_.size()) appendCell(cells_.size() - 1);
}

void MultiListBox::appendCell(size_t row) {
    const size_t column = cells_[row].size();
    const std::string name = format("text%zu-%zu", row, column);
    TextBox* cell = TextBox::create(name.c_str(), name.c_str());
    cell->setAnchorPoint({});
    cell->setContentSize({static_cast<float>(columnWidths_[column]), kTableRowHeight});
    cells_[row].emplace_back(cell);
    putOnCanvas(cell);
}

}  // namespace CCGUI
