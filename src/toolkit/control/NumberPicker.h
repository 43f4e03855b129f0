#pragma once

#include <vector>

#include "toolkit/scroll/BalanceListBox.h"

namespace CCGUI {

class ImageTexture;

/// A row of endless wheels, one for each decimal digit. Their centre rows spell the number.
class NumberPicker : public Widget {
public:
    /// Null, with a log line, for more digits than any screen has room for.
    static NumberPicker* create(const char* name, int digits) { return engine::create<NumberPicker>(name, digits); }
    bool init(const char* name, int digits);

    /// Takes only 2 and 3. Wheels come and go at the right.
    void setCount(int digits);
    BalanceListBox* getNumberBox(int index) const;

    /// As of the last time that a wheel came to rest.
    int getNumber() const { return number_; }
    /// Turns the wheels to the number's last digits. A negative one counts as 0.
    void setNumber(int number);
    /// Reads the wheels. One without a centre row counts as the digit -1.
    void updateNumber();
    /// Receives (picker, number) at each change.
    void setNumberChangedHandler(engine::ScriptHandler handler) { changeHandler_ = std::move(handler); }
    void onNumberChanged(int number) { changeHandler_(this, number); }

    /// A picker has no background.
    void setBackgroundImage(ImageTexture*) {}
    void setContentSize(engine::Size size) override;

private:
    void addWheel();

    std::vector<engine::RefPtr<BalanceListBox>> wheels_;
    engine::ScriptHandler changeHandler_;
    int number_ = 0;
};

/// Turns a wheel by one row whenever it has been scrolled that far, and brings it to rest on a row.
class NumberPickDelegate : public OwnedScrollDelegate<BalanceListBox> {
public:
    NumberPickDelegate(BalanceListBox* wheel, NumberPicker* picker) : OwnedScrollDelegate(wheel), picker_(picker) {}

    void scrollViewDidScroll(CCGUIScrollView*, bool animated) override;
    void scrollViewDidScrollStop(CCGUIScrollView* view) override;
    void scrollViewDidAnimateStop(CCGUIScrollView*) override;
    void scrollViewDidReset(CCGUIScrollView*) override { rebases_ = true; }

private:
    engine::WeakPtr<NumberPicker> picker_;
    float lastOffset_ = 0;
    bool rebases_ = true;
};

}  // namespace CCGUI
