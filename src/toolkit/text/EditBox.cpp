#include "toolkit/text/EditBox.h"

#include <algorithm>

#include "engine/action/Sequence.h"
#include "engine/action/ValueActions.h"
#include "engine/core/Utf8.h"
#include "toolkit/text/CCGUIStringHelper.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr float kEditBoxClearHeight = 405;
constexpr float kCaretWidth = 3;
/// Between the caret and the text, and between its ends and the box's edges.
constexpr float kCaretGap = 2;
constexpr float kCaretBlinkSeconds = 1;
/// Keeps the field wide enough for its text not to wrap.
constexpr float kSpareWidth = 10;

}  // namespace

EditBox::EditBox()
    : InputBox(kEditBoxClearHeight),
      caret_(LineSprite::create({0, kCaretGap}, {0, kDefaultFontSize - kCaretGap}, kCaretWidth, {kWhite, kOpaque})),
      measure_(Label::create("", kDefaultFontName, kDefaultFontSize)) {}

bool EditBox::init(const char* name) {
    getEditTTF()->setVerticalAlignment(kVerticalTextAlignmentCenter);
    getEditTTF()->addChild(caret_, 1);
    getUIData()->setDouble("leftMargin", kLeftMargin);
    return InputBox::init(name);
}

void EditBox::setText(const char* text) {
    if (getMaxCharCount() >= 0 && CCGUIStringHelper::getUTF8CharacterCount(text) > getMaxCharCount()) return;
    store(std::string(textOrEmpty(text)));
}

void EditBox::setInputMode(int mode) {
    std::string text = getText();
    mode_ = static_cast<EditBoxInputMode>(mode);
    store(std::move(text));
}

void EditBox::setEditable(bool editable) {
    InputBox::setEditable(editable);
    setTouchable(editable);
}

void EditBox::setFontSize(float size) {
    getEditTTF()->setFontSize(size);
    measure_->setFontSize(size);
}

void EditBox::setFontName(const char* name) {
    getEditTTF()->setFontName(name);
    measure_->setFontName(name);
}

void EditBox::attachIME() {
    followEdit();
    getEditTTF()->attachWithIME();
}

void EditBox::onClickTextFiled(bool clicked) {
    if (!isEditable() || clicked) return;
    const RefPtr self(this);
    Widget::lostFocus();
    detachIME();
}

void EditBox::setContentSize(Size size) {
    InputBox::setContentSize(size);
    updateCaret(false);
}

void EditBox::touchBegin(Touch* touch, Event* event) {
    const RefPtr self(this);
    Widget::touchBegin(touch, event);
    if (!isEditable()) return;
    followEdit();
    reopenKeyboard();
}

void EditBox::touchOut(Touch* touch, Event* event) {
    const RefPtr self(this);
    Widget::touchOut(touch, event);
    if (autoDetach_) detachIME();
}

bool EditBox::onTextFieldInsertText(TextField*, std::string_view text) {
    if (text == "\n") {
        enterHandler_();
        return false;
    }
    // Up to a zero byte, where every reader of the text would stop.
    if (isPassword()) store(secret_ + std::string(text).c_str());
    return isPassword();
}

bool EditBox::onTextFieldDeleteBackward(TextField*, std::string_view) {
    // A handler that fails has not answered, so the character goes.
    if (deleteHandler_.attempt(this).value_or(0) != 0) return true;
    if (isPassword()) store(secret_.substr(0, secret_.size() - utf8::lastCharacterSize(secret_)));
    return isPassword();
}

void EditBox::store(std::string text) {
    getEditTTF()->setString(isPassword() ? std::string(text.size(), '*').c_str() : text.c_str());
    secret_ = isPassword() ? std::move(text) : std::string();
    updateCaret(true);
}

void EditBox::updateCaret(bool show) {
    CCGUITextFieldTTF& field = *getEditTTF();
    measure_->setString(field.getString());
    if (!show || !isAttached()) {
        caret_->stopAllActions();
        caret_->setVisible(false);
    } else if (!caret_->isVisible()) {
        caret_->stopAllActions();
        caret_->setVisible(true);
        caret_->runAction(RepeatForever::create(Blink::create(kCaretBlinkSeconds, 1)));
    }
    const Size box = getContentSize();
    caret_->setPositionX(currentWidth() + kCaretGap + kLeftMargin);
    caret_->setEnd({0, box.height - kCaretGap});
    field.setDimensions({std::max(currentWidth(), box.width) + kSpareWidth, field.getDimensions().height});
}

void EditBox::followEdit() {
    updateCaret(true);
    if (editDelegate_) editDelegate_->onTextInserted();
}

}  // namespace CCGUI
