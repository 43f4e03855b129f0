#pragma once

#include "toolkit/image/ImageBox.h"
#include "toolkit/text/CCGUITextFieldTTF.h"

namespace CCGUI {

/// What the input widgets share: a text field on a background, and its dealings with the keyboard. Losing the keyboard
/// also takes the focus away.
class InputBox : public Widget, public CCGUITextFieldDelegate {
public:
    static constexpr float kLeftMargin = 5;

    CCGUITextFieldTTF* getEditTTF() const { return field_; }
    /// The picture is fitted to the box.
    void setBackImage(ImageTexture* image);

    /// A character of one byte counts 1 and any other 2. A negative maximum is no limit.
    void setMaxCharCount(int count) { field_->setMaxCharCount(count); }
    int getMaxCharCount() const { return field_->getMaxCharCount(); }
    bool isEditable() const { return editable_; }
    virtual void setEditable(bool editable) { editable_ = editable; }

    /// The widget that is lifted, until the box is clear of it, while a keyboard covers a part of the screen.
    void setMoveUpNode(Widget* widget);
    Widget* getMoveUpNode() const { return moveUpNode_; }
    void moveUpWidget();
    void moveDownWidget();

    void setContentSize(engine::Size size) override;
    void focus() override;
    void lostFocus() override;

    bool onTextFieldAttachWithIME(engine::TextField*) override;
    bool onTextFieldDetachWithIME(engine::TextField*) override;
    void keyboardDidShow(const engine::KeyboardNotification& notification) override;
    void keyboardDidHide(const engine::KeyboardNotification&) override { onTextFieldDetachWithIME(field_); }

protected:
    /// `clearHeight` is the y on the screen from which the box counts as clear of the keyboard.
    explicit InputBox(float clearHeight);
    bool init(const char* name);

    bool isAttached() const { return attached_; }
    /// Called when the box has gained or lost the keyboard.
    virtual void onAttachmentChanged() = 0;
    /// Opens the keyboard for this box, also if it has it already.
    void reopenKeyboard();

private:
    const engine::RefPtr<CCGUITextFieldTTF> field_;
    const engine::RefPtr<ImageBox> background_ = ImageBox::create("image");
    const float clearHeight_ = 0;
    engine::WeakPtr<Widget> moveUpNode_;
    float lift_ = 0;
    bool keyboardCovers_ = false;
    bool attached_ = false;
    bool editable_ = true;
};

}  // namespace CCGUI
