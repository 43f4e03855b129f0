#pragma once

#include <vector>

#include "toolkit/scroll/ScrollView.h"
#include "toolkit/text/TextBox.h"

namespace CCGUI {

/// A scrolling table of one-line texts, as wide as its columns. A cell is named "text<row>-<column>", counting from 0
/// at the top left, and shows that name until it is given a text.
class MultiListBox : public ScrollView {
public:
    static MultiListBox* create(const char* name, int rows, int columns) {
        return engine::create<MultiListBox>(name, rows, columns);
    }
    bool init(const char* name, int rows, int columns);

    /// The title is not shown.
    void addColumn(const char* title, int width);
    void addRow();
    void setItem(const char* text, int row, int column);

    void updateTextPosition();
    void updateContentSize();

private:
    void appendRow();
    void appendCell(size_t row);

    std::vector<std::vector<engine::RefPtr<TextBox>>> cells_;
    std::vector<int> columnWidths_;
};

}  // namespace CCGUI
