#include "toolkit/text/EditBoxWrap.h"

using namespace engine;

namespace CCGUI {
namespace {

/// How far inside the right edge a long text ends.
constexpr float kTextEndMargin = 15;

}  // namespace

bool EditBoxWrap::init(const char* name) {
    edit_->setEditDelegate(this);
    clip_->addItem(edit_);
    clip_->setTouchable(false);
    addWidget(clip_);
    return Widget::init(name);
}

void EditBoxWrap::setContentSize(Size size) {
    Widget::setContentSize(size);
    edit_->setContentSize(size);
    placed(clip_.get(), size.center(), size)->updateLayout();
}

void EditBoxWrap::onTextInserted() {
    const float overflow = edit_->currentWidth() - clip_->getContentSize().width + kTextEndMargin;
    edit_->getEditTTF()->setPositionX(overflow > 0 ? -overflow : EditBox::kLeftMargin);
}

}  // namespace CCGUI
