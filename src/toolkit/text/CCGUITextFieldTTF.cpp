#include "toolkit/text/CCGUITextFieldTTF.h"

#include "toolkit/text/CCGUIStringHelper.h"

using namespace engine;

namespace CCGUI {

template <class Event, class... Arguments>
void CCGUITextFieldTTF::tell(Event event, const Arguments&... arguments) {
    auto* delegate = dynamic_cast<CCGUITextFieldDelegate*>(getDelegate());
    const RefPtr keepAlive(dynamic_cast<Object*>(delegate));
    if (delegate) (delegate->*event)(arguments...);
}

CCGUITextFieldTTF* CCGUITextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, Size dimensions,
                                                               TextAlignment alignment, const char* fontName,
                                                               float fontSize) {
    auto* field = engine::create<CCGUITextFieldTTF>("", fontName, fontSize, dimensions, alignment);
    if (field) field->setPlaceHolder(placeholder);
    return field;
}

void CCGUITextFieldTTF::setCaretShown(bool shown) {
    if (std::exchange(showsCaret_, shown) != shown) textChanged();
}

void CCGUITextFieldTTF::insertText(std::string_view text) {
    const RefPtr self(this);
    std::string typed(text.substr(0, text.find('\n')));
    const bool pressedEnter = typed.size() < text.size();
    if (maxCharCount_ >= 0) {
        const int room = maxCharCount_ - CCGUIStringHelper::getUTF8CharacterCount(getString());
        if (CCGUIStringHelper::getUTF8CharacterCount(typed.c_str()) > room) {
            typed = CCGUIStringHelper::getUTF8Sub(typed.c_str(), room, true);
        }
    }
    if (pressedEnter) typed += '\n';
    TextField::insertText(typed);
    tell(&CCGUITextFieldDelegate::insertText, typed);
}

void CCGUITextFieldTTF::deleteBackward() {
    const RefPtr self(this);
    TextField::deleteBackward();
    tell(&CCGUITextFieldDelegate::deleteBackward);
}

void CCGUITextFieldTTF::keyboardWillShow(const KeyboardNotification& notification) {
    tell(&CCGUITextFieldDelegate::keyboardWillShow, notification);
}

void CCGUITextFieldTTF::keyboardDidShow(const KeyboardNotification& notification) {
    tell(&CCGUITextFieldDelegate::keyboardDidShow, notification);
}

void CCGUITextFieldTTF::keyboardWillHide(const KeyboardNotification& notification) {
    tell(&CCGUITextFieldDelegate::keyboardWillHide, notification);
}

void CCGUITextFieldTTF::keyboardDidHide(const KeyboardNotification& notification) {
    tell(&CCGUITextFieldDelegate::keyboardDidHide, notification);
}

const std::string& CCGUITextFieldTTF::shownText() const {
    if (!showsCaret_) return TextField::shownText();
    return textWithCaret_ = std::string(getString()) + '|';
}

}  // namespace CCGUI
