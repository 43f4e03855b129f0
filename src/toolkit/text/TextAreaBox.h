#pragma once

#include <string>

#include "toolkit/text/InputBox.h"

namespace CCGUI {

/// Input that wraps into lines from the top left, without a limit at first. The enter key does nothing.
class TextAreaBox : public InputBox {
public:
    static TextAreaBox* create(const char* name) { return engine::create<TextAreaBox>(name); }
    static TextAreaBox* create(const char* name, engine::Point position, engine::Size size) {
        return placed(create(name), position, size);
    }

    TextAreaBox();
    bool init(const char* name);

    void setText(const char* text) { getEditTTF()->setString(text); }
    const char* getText() const { return getEditTTF()->getString(); }
    /// Shown while the box is empty and does not have the keyboard.
    void setTextHolder(const char* text);

    using Widget::touchBegin;
    using Widget::touchOut;
    void touchBegin(engine::Touch* touch, engine::Event* event) override;
    void touchOut(engine::Touch* touch, engine::Event* event) override;

    bool onTextFieldInsertText(engine::TextField*, std::string_view text) override { return text == "\n"; }

protected:
    void onAttachmentChanged() override;

private:
    void caretBlink() { getEditTTF()->setCaretShown(!getEditTTF()->isCaretShown()); }

    std::string placeholder_;
};

}  // namespace CCGUI
