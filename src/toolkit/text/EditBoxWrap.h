#pragma once

#include "toolkit/scroll/ItemBox.h"
#include "toolkit/text/EditBox.h"

namespace CCGUI {

/// An edit box that is clipped to the widget, and whose text slides so that its end stays in view.
class EditBoxWrap : public Widget, public EditBoxDelegate {
public:
    static EditBoxWrap* create(const char* name) { return engine::create<EditBoxWrap>(name); }

    EditBoxWrap() { setTouchable(true); }
    bool init(const char* name);

    EditBox* getEditBox() const { return edit_; }

    // These are the edit box's.
    void setText(const char* text) { edit_->setText(text); }
    const char* getText() const { return edit_->getText(); }
    void setMaxCharCount(int count) { edit_->setMaxCharCount(count); }
    int getMaxCharCount() const { return edit_->getMaxCharCount(); }
    void setEditable(bool editable) { edit_->setEditable(editable); }
    bool isEditable() const { return edit_->isEditable(); }
    void setMoveUpNode(Widget* widget) { edit_->setMoveUpNode(widget); }
    void attachIME() { edit_->attachIME(); }
    void detachIME() { edit_->detachIME(); }
    void setAutoDetach(bool detaches) { edit_->setAutoDetach(detaches); }
    void registerEnter(engine::ScriptHandler handler) { edit_->registerEnter(std::move(handler)); }
    using Widget::touchOut;
    void touchOut(engine::Touch* touch, engine::Event* event) override { edit_->touchOut(touch, event); }

    void setContentSize(engine::Size size) override;
    /// It stays out of a cached picture, and is drawn live.
    void setRenderVisible(bool on) override { setPartVisible(clip_, !on); }
    void onTextInserted() override;

private:
    const engine::RefPtr<ItemBox> clip_ = ItemBox::create("");
    const engine::RefPtr<EditBox> edit_ = EditBox::create("");
};

}  // namespace CCGUI
