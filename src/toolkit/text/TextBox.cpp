/*
 * Keeps a label aligned inside a widget. Changes to the string or the font go through changeLabel,
 * which fits the widget to the label under auto size and then aligns it, while a new widget size
 * or alignment only moves the label. A label can still be waiting to update its nodes, so
 * updateNodes and commitChange do that first and align afterwards, when its size is current.
 */
#include "toolkit/text/TextBox.h"

using namespace engine;

namespace CCGUI {

template <class Change>
void TextBox::changeLabel(Change change) {
    CCLabelSDL* label = getLabel();
    if (!label) return;
    change(*label);
    // The base version is called because the override would align the label, which happens below
    // anyway.
    if (autoSize_) Widget::setContentSize(label->getContentSize());
    alignLabel();
}

TextBox* TextBox::create(const char* name, const char* text, bool autoSize) {
    return engine::create<TextBox>(name, text, autoSize);
}

TextBox* TextBox::createWithSDL(const char* name, const char* text, const char* fontName, float fontSize) {
    const auto box = makeRef<TextBox>();
    return box->initWithSDL(name, text, false, fontName, fontSize) ? box.autoreleased() : nullptr;
}

bool TextBox::init(const char* name, const char* text, bool autoSize) {
    return initWithSDL(name, text, autoSize, kDefaultFontName, kDefaultFontSize);
}

bool TextBox::initWithSDL(const char* name, const char* text, bool autoSize, const char* fontName, float fontSize) {
    autoSize_ = autoSize;
    // The painter must be set before Widget::init, which takes its size from the label.
    setPainter(CCLabelSDL::create(text ? text : "", fontName, fontSize, {}, kTextAlignmentCenter,
                                  kVerticalTextAlignmentCenter));
    return Widget::init(name, getLabel()->getContentSize());
}

void TextBox::setText(const char* text) {
    if (!text || std::string_view(text) == getText()) return;
    changeLabel([text](CCLabelSDL& label) { label.setString(text); });
}

void TextBox::setFontName(const char* name) {
    changeLabel([name](CCLabelSDL& label) { label.setFontName(name); });
}

void TextBox::setFontSize(float size) {
    changeLabel([size](CCLabelSDL& label) { label.setFontSize(size); });
}

void TextBox::setTextAlign(TextAlignment alignment) {
    if (getLabel()) getLabel()->setHorizontalAlignment(alignment);
    alignLabel();
}

TextAlignment TextBox::getTextAlign() const {
    return getLabel() ? getLabel()->getHorizontalAlignment() : kTextAlignmentCenter;
}

void TextBox::setTextVAlign(VerticalTextAlignment alignment) {
    if (getLabel()) getLabel()->setVerticalAlignment(alignment);
    alignLabel();
}

VerticalTextAlignment TextBox::getTextVAlign() const {
    return getLabel() ? getLabel()->getVerticalAlignment() : kVerticalTextAlignmentCenter;
}

void TextBox::setStroke(Color3B color, float unused, float width) {
    enableStroke(getLabel(), color, unused, width);
    renderDirty();
}

bool TextBox::enableStroke(CCLabelSDL* label, Color3B color, float unused, float width) {
    if (label) label->enableStroke(color, unused, width);
    return label != nullptr;
}

void TextBox::setAutoSize(bool autoSize) {
    // The empty change is enough to fit the widget to its text. When auto size goes off, the
    // widget keeps its last size.
    if (std::exchange(autoSize_, autoSize) != autoSize) changeLabel([](CCLabelSDL&) {});
}

void TextBox::setDimension(Size size) {
    // The label comes first, since setContentSize aligns it by the size it has then.
    if (getLabel()) getLabel()->setDimensions(size);
    setContentSize(size);
}

void TextBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    alignLabel();
}

void TextBox::commitChange() {
    if (getLabel()) getLabel()->updateNodes();
    alignLabel();
    renderCool();
}

void TextBox::updateNodes() {
    // Here, since the pass would skip a label that a cached picture hides.
    if (CCLabelSDL* label = getLabel(); label && label->isLazyDirty()) {
        label->updateNodes();
        alignLabel();
    }
    Widget::updateNodes();
}

void TextBox::alignLabel() {
    CCLabelSDL* label = getLabel();
    if (!label) return;
    const Size box = getContentSize();
    const Size text = label->getContentSize();
    // The position is that of the label's centre. With a leading share of 0.5, a text 40 wide in a
    // box 100 wide lands at 20 + 60 * 0.5 = 50. The vertical share is subtracted from 1 because y
    // grows upwards, so the space above the text is the leading one.
    label->setPosition(text.center() + Point((box.width - text.width) * leadingShare(getTextAlign()),
                                             (box.height - text.height) * (1 - leadingShare(getTextVAlign()))));
    renderDirty();
}

}  // namespace CCGUI
