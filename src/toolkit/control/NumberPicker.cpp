/*
 * Shows a number as a row of digit wheels, the highest digit first. The rows at the centres of the
 * wheels are what counts: updateNumber reads them into number_ and notifies when the result
 * differs. setNumber turns the wheels itself. When a user scrolls, NumberPickDelegate moves the
 * rows along, lets the wheel glide to a resting place once it stops, and has the number read after
 * that animation.
 */
#include "toolkit/control/NumberPicker.h"

#include <algorithm>

#include "engine/core/Log.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr int kMostWheels = 32;
constexpr int kWheelRowHeight = 30;
constexpr int kDigitsOnWheel = 10;
/// In points a second.
constexpr float kWheelSettleSpeed = 100;

int digitOf(const BalanceListBox& wheel) {
    const TextBox* row = wheel.getCenterRow();
    // A wheel without a centre row gives -1, which is no digit. Otherwise the first character of
    // the row's text decides.
    return row ? static_cast<unsigned char>(row->getText()[0]) - '0' : -1;
}

/// Turns at least once, which also styles the rows and centres the view.
void turnTo(BalanceListBox& wheel, int digit) {
    // Ten tries cover the whole wheel, so the loop also ends for a digit that is not found.
    for (int turn = 0; turn < kDigitsOnWheel; ++turn) {
        wheel.moveItem(true);
        if (digitOf(wheel) == digit) return;
    }
}

}  // namespace

bool NumberPicker::init(const char* name, int digits) {
    // Refused before any wheel is built. A count of zero or less passes and simply adds none.
    if (digits > kMostWheels) {
        log("NumberPicker::create: %d digits are more than the %d it can show", digits, kMostWheels);
        return false;
    }
    for (; digits > 0; --digits) addWheel();
    return Widget::init(name, {204, 150});
}

void NumberPicker::setCount(int digits) {
    const auto wanted = static_cast<size_t>(digits);
    // Unlike init, this takes only two or three digits and ignores any other count.
    if ((digits != 2 && digits != 3) || wanted == wheels_.size()) return;
    const RefPtr self(this);
    while (wheels_.size() < wanted) addWheel();
    while (wheels_.size() > wanted) {
        // Keeps the wheel alive after it has left the vector, until removeWidget is done with it.
        const RefPtr<BalanceListBox> wheel = wheels_.back();
        wheels_.pop_back();
        removeWidget(wheel);
    }
    // Setting the same size again shares the width among the new number of wheels. Wheels go from
    // the right end, so 123 cut to two digits then reads as 12.
    setContentSize(getContentSize());
    updateNumber();
}

BalanceListBox* NumberPicker::getNumberBox(int index) const {
    return index >= 0 && std::cmp_less(index, wheels_.size()) ? wheels_[static_cast<size_t>(index)].get() : nullptr;
}

void NumberPicker::setNumber(int number) {
    number = std::max(number, 0);
    // Fills from the units leftwards, and digits beyond the wheels are dropped: on three wheels
    // 1234 shows 234 and 7 shows 007.
    for (auto wheel = wheels_.rbegin(); wheel != wheels_.rend(); ++wheel, number /= 10) turnTo(**wheel, number % 10);
    updateNumber();
}

void NumberPicker::updateNumber() {
    // Wheels showing 2, 0 and 5 build up 2, 20 and 205. The sum is a double because up to 32
    // digits would overflow an int.
    double spelled = 0;
    for (const BalanceListBox* wheel : wheels_) spelled = spelled * 10 + digitOf(*wheel);
    const int number = truncate(spelled);
    // The new value is stored before the notification, so a handler that asks for the number gets
    // the current one.
    if (std::exchange(number_, number) != number) onNumberChanged(number);
}

void NumberPicker::setContentSize(Size size) {
    Widget::setContentSize(size);
    for (size_t i = 0; i < wheels_.size(); ++i) {
        const RefPtr<BalanceListBox> wheel = wheels_[i];
        const float width = size.width / static_cast<float>(wheels_.size());
        // Laying a wheel out puts its rows back in their first order.
        const int digit = digitOf(*wheel);
        // Three wheels in a width of 204 are 68 wide each, with centres at 34, 102 and 170.
        placed(wheel.get(), {(static_cast<float>(i) + 0.5f) * width, size.height / 2}, {width, size.height});
        turnTo(*wheel, digit);
    }
}

void NumberPicker::addWheel() {
    BalanceListBox* wheel = BalanceListBox::create("");
    wheel->setItemHeight(kWheelRowHeight);
    for (const char* digit : {"6", "7", "8", "9", "0", "1", "2", "3", "4", "5"}) wheel->addItem(digit);
    wheel->setSegment(true);
    wheel->setScrollDelegate(makeRef<NumberPickDelegate>(wheel, this));
    wheel->moveItem(false);
    wheels_.emplace_back(wheel);
    addWidget(wheel);
}

void NumberPickDelegate::scrollViewDidScroll(CCGUIScrollView*, bool) {
    const RefPtr wheel = owner();
    if (!wheel) return;
    const float offset = std::trunc(wheel->getContentOffset().y);
    // After a rebase the current offset becomes the reference, so a jump that was no scrolling
    // does not move a row.
    if (std::exchange(rebases_, false)) lastOffset_ = offset;
    const float height = wheel->getItemHeight();
    if (height > 0 && std::abs(offset - lastOffset_) >= height) {
        // With rows 30 high nothing happens until the offset is 30 away from the last step. The
        // exchange compares with the old reference and stores the new one in the same expression.
        wheel->moveItem(offset > std::exchange(lastOffset_, offset));
    }
}

void NumberPickDelegate::scrollViewDidScrollStop(CCGUIScrollView* view) {
    const RefPtr wheel = owner();
    // The height is a divisor below, and this form of the test also rejects a height that is not a
    // number.
    if (!wheel || !(wheel->getItemHeight() > 0)) return;
    const float height = wheel->getItemHeight();
    const Point offset = view->getContentOffset();
    // For the negative offsets of a scrolled list this picks the nearest row: with a height of 30,
    // -100 leads to -90 and -110 to -120, each then lowered by kWheelRestShift. The glide's time
    // grows with its distance, so its speed is constant.
    const float rest = std::trunc((offset.y - height / 2) / height) * height - kWheelRestShift;
    view->setContentOffsetInDuration({offset.x, rest}, std::abs(offset.y - rest) / kWheelSettleSpeed);
}

void NumberPickDelegate::scrollViewDidAnimateStop(CCGUIScrollView*) {
    // Taken before updateNumber, whose handler may release the wheel that is still to be centred.
    const RefPtr wheel = owner();
    if (picker_) picker_->updateNumber();
    if (wheel) wheel->fixToCenter();
}

}  // namespace CCGUI
