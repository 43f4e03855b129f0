#pragma once

#include "toolkit/control/Button.h"

namespace CCGUI {

class TabControl;

/// Selects one tab of a tab control. It does not shrink or bounce under the finger.
class TabButton : public Button {
public:
    /// It is named after its index.
    static TabButton* create(const char* title, int index, Widget* content);
    bool init(const char* title, int index, Widget* content);

    /// Only the flag; the tab control changes the look.
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }

    void setTargetWidget(Widget* content) { target_ = content; }
    Widget* getTargetWidget() const { return target_; }
    void setTabControl(TabControl* control);
    TabControl* getTabControl() const { return control_; }
    void setTabIndex(int index) { index_ = index; }
    int getTabIndex() const { return index_; }

    /// A two-state picture above the title. Only the first call counts.
    void addTitleImage(ImageTexture* image);
    Button* getTitleImageButton() const { return titleImage_; }

    void setContentSize(engine::Size size) override;
    using Button::touchBegin;
    using Button::touchEnd;
    void touchBegin(engine::Touch* touch, engine::Event* event) override { ButtonBase::touchBegin(touch, event); }
    void touchEnd(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void keepSelectedLook();

    engine::WeakPtr<Widget> target_;
    engine::WeakPtr<TabControl> control_;
    engine::RefPtr<Button> titleImage_;
    int index_ = 0;
    bool selected_ = false;
};

}  // namespace CCGUI
