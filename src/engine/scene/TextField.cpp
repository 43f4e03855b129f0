/*
 * Turns keyboard input into changes of a label's text, after offering each step to the delegate
 * through ask. When the text is empty, shownText and shownColor put the placeholder in its place,
 * while getString stays empty.
 */
#include "engine/scene/TextField.h"

#include "engine/core/Utf8.h"

namespace engine {
namespace {
constexpr Color3B kPlaceholderColor{127, 127, 127};
}

template <class Hook, class... Arguments>
bool TextField::ask(Hook hook, Arguments... arguments) {
    TextFieldDelegate* delegate = delegate_;
    // Holds a delegate that is an Object until its hook returns, even if the hook releases it. For
    // other delegates the cast gives null and nothing is held.
    const RefPtr keepAlive(dynamic_cast<Object*>(delegate));
    return delegate && (delegate->*hook)(this, arguments...);
}

TextField* TextField::create(const char* placeholder, const char* fontName, float fontSize) {
    auto* field = engine::create<TextField>("", fontName, fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

void TextField::setPlaceHolder(const char* placeholder) {
    if (placeholder_ == textOrEmpty(placeholder)) return;
    placeholder_ = textOrEmpty(placeholder);
    textChanged();
}

void TextField::insertText(std::string_view text) {
    // Delegate code runs below and may drop the last reference to this field.
    const RefPtr self(this);
    // For "ab\ncd" this takes "ab"; the "cd" is dropped. Without a line feed, find gives npos and
    // the whole text is taken.
    const std::string typed(text.substr(0, text.find('\n')));
    const bool pressedEnter = typed.size() < text.size();
    if (!typed.empty() && !ask(&TextFieldDelegate::onTextFieldInsertText, std::string_view(typed))) {
        setString((getString() + typed).c_str());
    }
    if (pressedEnter && !ask(&TextFieldDelegate::onTextFieldInsertText, std::string_view("\n"))) detachWithIME();
}

void TextField::deleteBackward() {
    const RefPtr self(this);
    const std::string before = getString();
    if (before.empty()) return;
    // This views the local copy, so it stays valid while the delegate changes the field's text.
    const std::string_view last = std::string_view(before).substr(before.size() - utf8::lastCharacterSize(before));
    if (ask(&TextFieldDelegate::onTextFieldDeleteBackward, last)) return;
    // Read again: the delegate may have changed the text.
    std::string text = getString();
    text.resize(text.size() - utf8::lastCharacterSize(text));
    setString(text.c_str());
}

void TextField::onExit() {
    const RefPtr self(this);
    detachWithIME();
    Label::onExit();
}

void TextField::draw() {
    if (!ask(&TextFieldDelegate::onDraw)) Label::draw();
}

bool TextField::willAttachWithIME() {
    // The answer is inverted: a delegate that returns true prevents the attaching.
    return !ask(&TextFieldDelegate::onTextFieldAttachWithIME);
}

bool TextField::willDetachWithIME() {
    return !ask(&TextFieldDelegate::onTextFieldDetachWithIME);
}

const std::string& TextField::shownText() const {
    return Label::shownText().empty() ? placeholder_ : Label::shownText();
}

Color3B TextField::shownColor() const {
    return Label::shownText().empty() ? kPlaceholderColor : getColor();
}

}  // namespace engine
