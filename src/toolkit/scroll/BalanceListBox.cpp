/*
 * Turns a list box into a wheel by handing the rows each other's positions while the list keeps
 * its order. A turn then restyles the rows, tells the scroll delegate and recentres the view. A
 * row's place is therefore worked out from its position, not from its index.
 */
#include "toolkit/scroll/BalanceListBox.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr int kCenterPlace = 5;
constexpr float kCenterFontSize = 40;
constexpr float kOuterFontSize = 30;
constexpr Color3B kCenterColor{225, 41, 41};
constexpr Color3B kNeighbourColor{86, 61, 29};
constexpr Color3B kOuterColor{149, 148, 147};

}  // namespace

bool BalanceListBox::init(const char* name) {
    if (!ListBox::init(name)) return false;
    moveToTop();
    return true;
}

TextBox* BalanceListBox::addItem(const char* text) {
    TextBox* row = ListBox::addItem(text);
    fixToCenter();
    return row;
}

void BalanceListBox::moveItem(bool up) {
    const RefPtr self(this);
    std::vector<Point> places;
    for (const Widget* item : items()) places.push_back(item->getPosition());
    const size_t count = places.size();
    // The places are copied beforehand because this loop overwrites them. Going up with three
    // rows, row 0 takes place 2, row 1 place 0 and row 2 place 1; adding count keeps the unsigned
    // index from wrapping.
    for (size_t i = 0; i < count; ++i) items()[i]->setPosition(places[(up ? i + count - 1 : i + 1) % count]);
    styleRows();
    if (CCGUIScrollViewDelegate* delegate = getScrollDelegate()) delegate->scrollViewDidReset(getScrollEngine());
    fixToCenter();
}

void BalanceListBox::moveItem(bool up, int times) {
    for (; times > 0; --times) moveItem(up);
}

void BalanceListBox::fixToCenter() {
    const float height = getItemHeight();
    const Point least = minContainerOffset();
    // Rows 40 high between limits of -200 and 0 give (-200 + 0 + 40) / 80 = -2, so the view rests
    // at -85.
    const float rows = height != 0 ? std::trunc((least.y + maxContainerOffset().y + height) / (2 * height)) : 0;
    setContentOffset({least.x, rows * height - kWheelRestShift});
}

TextBox* BalanceListBox::getCenterRow() const {
    for (TextBox* row : rows()) {
        if (placeOf(*row) == kCenterPlace) return row;
    }
    return nullptr;
}

int BalanceListBox::placeOf(const Widget& row) const {
    const float height = getItemHeight();
    // At height 40 a row at 200 gives 220 / 40 = 5.5, cut to 5; the added half row absorbs small
    // deviations.
    return height != 0 ? truncate((row.getPositionY() + height / 2) / height) : 0;
}

void BalanceListBox::styleRows() {
    for (TextBox* row : rows()) {
        const int place = placeOf(*row);
        const bool isNeighbour = place == kCenterPlace - 1 || place == kCenterPlace + 1;
        row->setFontSize(place == kCenterPlace ? kCenterFontSize : kOuterFontSize);
        row->setTextColor(place == kCenterPlace ? kCenterColor : isNeighbour ? kNeighbourColor : kOuterColor);
    }
}

}  // namespace CCGUI
