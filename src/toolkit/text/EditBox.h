#pragma once

#include <string>

#include "toolkit/guide/CCLine.h"
#include "toolkit/text/InputBox.h"

namespace CCGUI {

/// Only the password mode, 7, changes anything.
enum EditBoxInputMode : int32_t { kEditBoxInputModeAny = 0, kEditBoxInputModePassword = 7 };

class EditBoxDelegate : public virtual engine::Trackable {
public:
    /// The player has edited the text, or is about to.
    virtual void onTextInserted() = 0;
};

/// The caret of an edit box.
using LineSprite = CCLine;

/// One line of input. The enter key closes the keyboard.
class EditBox : public InputBox {
public:
    static EditBox* create(const char* name) { return engine::create<EditBox>(name); }
    static EditBox* create(const char* name, engine::Point position, engine::Size size) {
        return placed(create(name), position, size);
    }

    EditBox();
    bool init(const char* name);

    /// A text beyond the maximum is refused.
    void setText(const char* text);
    const char* getText() const { return isPassword() ? secret_.c_str() : getEditTTF()->getString(); }
    void setTextHolder(const char* text) { getEditTTF()->setPlaceHolder(text); }
    /// One of `EditBoxInputMode`. A password shows a "*" for each byte, and never reaches a label.
    void setInputMode(int mode);
    /// Also switches the box's touches.
    void setEditable(bool editable) override;

    void setFontSize(float size);
    void setFontName(const char* name);
    /// The width of what is shown.
    float currentWidth() const { return measure_->getContentSize().width; }

    void attachIME();
    void detachIME() { getEditTTF()->detachWithIME(); }
    /// While on, a touch elsewhere closes the keyboard.
    void setAutoDetach(bool detaches) { autoDetach_ = detaches; }
    /// The platform does not tell.
    bool getKeyBoardVisible() const { return false; }
    /// False gives up the focus and the keyboard.
    void onClickTextFiled(bool clicked);

    /// Called without arguments.
    void registerEnter(engine::ScriptHandler handler) { enterHandler_ = std::move(handler); }
    /// Receives the box before a character is deleted, and keeps that character by answering other than 0.
    void registerScriptDeleteBackwardHandler(engine::ScriptHandler handler) { deleteHandler_ = std::move(handler); }
    /// As if the delete key had been pressed.
    void postDeleteBackWard() { getEditTTF()->deleteBackward(); }
    void setEditDelegate(EditBoxDelegate* delegate) { editDelegate_ = delegate; }

    void setContentSize(engine::Size size) override;
    using Widget::touchBegin;
    using Widget::touchOut;
    void touchBegin(engine::Touch* touch, engine::Event* event) override;
    void touchOut(engine::Touch* touch, engine::Event* event) override;

    bool onTextFieldInsertText(engine::TextField*, std::string_view text) override;
    bool onTextFieldDeleteBackward(engine::TextField*, std::string_view) override;
    void insertText(std::string_view) override { followEdit(); }
    void deleteBackward() override { followEdit(); }

protected:
    void onAttachmentChanged() override { updateCaret(true); }

private:
    bool isPassword() const { return mode_ == kEditBoxInputModePassword; }
    void store(std::string text);
    /// The caret shows only while the box has the keyboard.
    void updateCaret(bool show);
    void followEdit();

    const engine::RefPtr<LineSprite> caret_;
    const engine::RefPtr<engine::Label> measure_;
    engine::ScriptHandler enterHandler_;
    engine::ScriptHandler deleteHandler_;
    engine::WeakPtr<EditBoxDelegate> editDelegate_;
    std::string secret_;
    EditBoxInputMode mode_ = kEditBoxInputModeAny;
    bool autoDetach_ = true;
};

}  // namespace CCGUI
