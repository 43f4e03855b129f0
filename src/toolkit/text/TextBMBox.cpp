/*
 * Shows a bitmap font label and keeps the widget as large as its text: setText resizes the widget,
 * and setContentSize centres the label again.
 */
#include "toolkit/text/TextBMBox.h"

using namespace engine;

namespace CCGUI {

TextBMBox* TextBMBox::create(const char* name, const char* text, const char* fontFile) {
    return engine::create<TextBMBox>(name, text, fontFile);
}

bool TextBMBox::init(const char* name, const char* text, const char* fontFile) {
    // Starts empty because setText below fills and measures it. Without a label setText returns
    // false, which init passes over.
    setPainter(BitmapLabel::create("", fontFile));
    Widget::init(name);
    setText(text);
    return true;
}

bool TextBMBox::setText(const char* text) {
    if (!label()) return false;
    label()->setString(text);
    setContentSize(label()->getContentSize());
    return true;
}

void TextBMBox::setTextAlign(TextAlignment alignment) {
    if (label()) label()->setAlignment(alignment);
    renderDirty();
}

void TextBMBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    centerPainter();
    renderDirty();
}

}  // namespace CCGUI
