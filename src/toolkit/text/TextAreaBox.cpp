/*
 * Ties an input's placeholder and blinking caret to the keyboard: touchBegin attaches it when the
 * box is editable, touchOut detaches it, and onAttachmentChanged then swaps the placeholder and
 * starts or stops the timer.
 */
#include "toolkit/text/TextAreaBox.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr float kTextAreaClearHeight = 375;
constexpr char kCaretTimer[] = "caret";
constexpr float kCaretToggleSeconds = 0.5f;

}  // namespace

TextAreaBox::TextAreaBox() : InputBox(kTextAreaClearHeight) {}

bool TextAreaBox::init(const char* name) {
    setMaxCharCount(-1);
    return InputBox::init(name);
}

void TextAreaBox::setTextHolder(const char* text) {
    placeholder_ = textOrEmpty(text);
    // While the keyboard is attached the text is only stored, and onAttachmentChanged shows it on
    // detaching.
    if (!isAttached()) getEditTTF()->setPlaceHolder(text);
}

void TextAreaBox::touchBegin(Touch* touch, Event* event) {
    const RefPtr self(this);
    if (isEditable()) reopenKeyboard();
    Widget::touchBegin(touch, event);
}

void TextAreaBox::touchOut(Touch* touch, Event* event) {
    // Keeps the box alive for the detach below, whatever the touch handling releases.
    const RefPtr self(this);
    Widget::touchOut(touch, event);
    getEditTTF()->detachWithIME();
}

void TextAreaBox::onAttachmentChanged() {
    getEditTTF()->setPlaceHolder(isAttached() ? "" : placeholder_.c_str());
    getEditTTF()->setCaretShown(isAttached());
    if (isAttached()) {
        schedule(kCaretTimer, [this](float) { caretBlink(); }, {.interval = kCaretToggleSeconds});
    } else {
        unschedule(kCaretTimer);
    }
}

}  // namespace CCGUI
