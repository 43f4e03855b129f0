#pragma once

#include "toolkit/scroll/ListBox.h"

namespace CCGUI {

/// A list box as a picker wheel: its rows go round, and the fifth from the bottom, the centre row, stands out.
class BalanceListBox : public ListBox {
public:
    static BalanceListBox* create(const char* name) { return engine::create<BalanceListBox>(name); }
    bool init(const char* name);

    TextBox* addItem(const char* text) override;

    /// Moves every row one place, the outermost to the other end. The list's order stays.
    virtual void moveItem(bool up);
    virtual void moveItem(bool up, int times);
    /// Puts the view halfway along the rows.
    virtual void fixToCenter();
    /// Null when no text stands there.
    TextBox* getCenterRow() const;

private:
    /// Counting from 1 at the bottom.
    int placeOf(const Widget& row) const;
    void styleRows();
};

/// How far below a row boundary a wheel's view rests.
inline constexpr float kWheelRestShift = 5;

}  // namespace CCGUI
