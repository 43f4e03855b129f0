/*
 * Joins a header and a hidden list by means of touch delegates. The header's delegate toggles the
 * list, and each row has a delegate that copies its text into the header and closes the list. The
 * box owns these delegates, and they refer back to it.
 */
#include "toolkit/control/ComboBox.h"

using namespace engine;

namespace CCGUI {
namespace {
constexpr float kDropListStep = 120;
}

void TouchHeaderDelegate::touchEnd(Touch*, Event*) {
    box_.showDropList(!box_.isDropListShow());
}

void TouchItemDelegate::touchEnd(Touch*, Event*) {
    // The row is held weakly: if it is gone the header keeps its text, and the list still closes.
    if (row_) box_.setHeader(row_->getText());
    box_.showDropList(false);
}

bool ComboBox::init(const char* name) {
    header_->setAnchorPoint({});
    header_->setTouchable(true);
    header_->setTouchDelegate(&headerDelegate_);
    list_->setAnchorPoint({});
    // Both anchors are at the origin, so a header 40 high puts the list at -40.
    list_->setPositionY(-header_->getContentSize().height);
    list_->setVisible(false);
    addWidget(header_);
    addWidget(list_);
    return Widget::init(name);
}

TextBox* ComboBox::addItem(const char* text) {
    // Drops the delegates whose rows no longer exist. A std::list leaves the others at their
    // addresses, which their rows still point to.
    rowDelegates_.remove_if([](const TouchItemDelegate& delegate) { return !delegate.hasRow(); });
    TextBox* row = list_->addItem(text);
    row->setTouchable(true);
    row->setTouchDelegate(&rowDelegates_.emplace_back(*this, row));
    return row;
}

void ComboBox::setDropListHeight(float height) {
    list_->setContentSize({list_->getContentSize().width, height});
    // Calls add up: from -40 the first leads to -160 and the second to -280.
    list_->setPositionY(list_->getPositionY() - kDropListStep);
}

void ComboBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    header_->setContentSize(size);
    // The list follows the width of the box but keeps the height it was given.
    list_->setContentSize({size.width, list_->getContentSize().height});
}

}  // namespace CCGUI
