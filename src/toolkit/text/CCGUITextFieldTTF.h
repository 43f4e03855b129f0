#pragma once

#include "engine/scene/TextField.h"

namespace CCGUI {

/// A text field's delegate that also hears of the keyboard, and of each edit once it is over.
class CCGUITextFieldDelegate : public engine::TextFieldDelegate {
public:
    virtual void keyboardWillShow(const engine::KeyboardNotification&) {}
    virtual void keyboardDidShow(const engine::KeyboardNotification&) {}
    virtual void keyboardWillHide(const engine::KeyboardNotification&) {}
    virtual void keyboardDidHide(const engine::KeyboardNotification&) {}
    /// Both come whether or not the field's text has changed.
    virtual void insertText(std::string_view /*text*/) {}
    virtual void deleteBackward() {}
};

/// A text field with a maximum length, counted as `CCGUIStringHelper` does.
class CCGUITextFieldTTF : public engine::TextField {
public:
    static CCGUITextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, engine::Size dimensions,
                                                       engine::TextAlignment alignment, const char* fontName,
                                                       float fontSize);
    static CCGUITextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize) {
        return textFieldWithPlaceHolder(placeholder, {}, engine::kTextAlignmentLeft, fontName, fontSize);
    }

    /// A negative maximum is no limit.
    void setMaxCharCount(int count) { maxCharCount_ = count; }
    int getMaxCharCount() const { return maxCharCount_; }

    /// Draws a "|" after the text, which is no part of it.
    void setCaretShown(bool shown);
    bool isCaretShown() const { return showsCaret_; }

    /// Takes as many whole characters as fit, and the enter key in any case.
    void insertText(std::string_view text) override;
    void deleteBackward() override;

    void keyboardWillShow(const engine::KeyboardNotification& notification) override;
    void keyboardDidShow(const engine::KeyboardNotification& notification) override;
    void keyboardWillHide(const engine::KeyboardNotification& notification) override;
    void keyboardDidHide(const engine::KeyboardNotification& notification) override;

protected:
    const std::string& shownText() const override;
    engine::Color3B shownColor() const override { return showsCaret_ ? getColor() : TextField::shownColor(); }

private:
    template <class Event, class... Arguments>
    void tell(Event event, const Arguments&... arguments);

    int maxCharCount_ = 14;
    bool showsCaret_ = false;
    mutable std::string textWithCaret_;
};

}  // namespace CCGUI
