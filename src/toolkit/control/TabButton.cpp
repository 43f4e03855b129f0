#include "toolkit/control/TabButton.h"

#include "toolkit/control/RadioButton.h"
#include "toolkit/control/TabControl.h"

using namespace engine;

namespace CCGUI {
namespace {

// With a title image, it and the title stand at these shares of the height.
constexpr float kTabImageHeightShare = 0.75f;
constexpr float kTabTitleHeightShare = 0.25f;
constexpr float kTabImageDrop = 3;

}  // namespace

TabButton* TabButton::create(const char* title, int index, Widget* content) {
    return engine::create<TabButton>(title, index, content);
}

bool TabButton::init(const char* title, int index, Widget* content) {
    target_ = content;
    index_ = index;
    setTitle(title);
    getTitleTextBox()->setTextColor(getTitleNormalColor());
    return Button::init(std::to_string(index).c_str(), {}, {102, 75});
}

void TabButton::setTabControl(TabControl* control) {
    control_ = control;
}

void TabButton::addTitleImage(ImageTexture* image) {
    if (!image || titleImage_) return;
    titleImage_ = createTitleImage(image, selected_);
    addWidget(titleImage_);
    setContentSize(getContentSize());
}

void TabButton::setContentSize(Size size) {
    Button::setContentSize(size);
    if (!titleImage_) return;
    titleImage_->setPosition(size.width / 2, size.height * kTabImageHeightShare - kTabImageDrop);
    getTitleTextBox()->setPositionY(size.height * kTabTitleHeightShare);
}

void TabButton::touchEnd(Touch* touch, Event* event) {
    const RefPtr self(this);
    ButtonBase::touchEnd(touch, event);
    keepSelectedLook();
    if (control_ && containsTouchLocation(touch)) control_->setSelectedTab(index_);
    playClickSound();
}

void TabButton::touchCancelled(Touch* touch, Event* event) {
    const RefPtr self(this);
    ButtonBase::touchCancelled(touch, event);
    keepSelectedLook();
}

void TabButton::keepSelectedLook() {
    if (getSkinBox()->isChanged()) getSkinBox()->setChanged(true);
}

}  // namespace CCGUI
