#pragma once

#include "framework/lw/text/CCLabelSDL.h"
#include "toolkit/core/PaintedWidget.h"
#include "toolkit/text/CCGUIStringHelper.h"

namespace CCGUI {

/// One line of text, aligned inside the widget. With auto size the widget takes the size of its text.
class TextBox : public PaintedWidget {
public:
    static TextBox* create(const char* name, const char* text = "TextBox", bool autoSize = false);
    static TextBox* createWithSDL(const char* name, const char* text, const char* fontName, float fontSize);

    TextBox() : PaintedWidget(CCGUI_WIDGET_TYPE_TEXT) {}
    bool init(const char* name, const char* text, bool autoSize);
    bool initWithSDL(const char* name, const char* text, bool autoSize, const char* fontName, float fontSize);

    CCLabelSDL* getLabel() const { return static_cast<CCLabelSDL*>(painter()); }

    /// Null changes nothing.
    void setText(const char* text);
    const char* getText() const { return getLabel() ? getLabel()->getString() : ""; }
    void setFontName(const char* name);
    const char* getFontName() const { return getLabel() ? getLabel()->getFontName() : kDefaultFontName; }
    void setFontSize(float size);
    float getFontSize() const { return getLabel() ? getLabel()->getFontSize() : kDefaultFontSize; }
    void setTextColor(engine::Color3B color) { setColor(color); }
    engine::Color3B getTextColour() const { return getColor(); }

    void setTextAlign(engine::TextAlignment alignment);
    engine::TextAlignment getTextAlign() const;
    void setTextVAlign(engine::VerticalTextAlignment alignment);
    engine::VerticalTextAlignment getTextVAlign() const;

    /// The first number has no effect.
    void setStroke(engine::Color3B color, float unused, float width);
    /// The same for any label; false for null.
    static bool enableStroke(CCLabelSDL* label, engine::Color3B color, float unused, float width);

    void setAutoSize(bool autoSize);
    /// The label's dimensions and the widget's size at once.
    void setDimension(engine::Size size);
    engine::Size getDimension() const { return getLabel() ? getLabel()->getDimensions() : engine::Size(); }
    void setContentSize(engine::Size size) override;

    /// Renders the text now, and with it the widget's own cached picture.
    void commitChange();
    void updateNodes() override;

private:
    /// Applies a change to the label, if there is one, and fits the widget to it.
    template <class Change>
    void changeLabel(Change change);
    void alignLabel();

    bool autoSize_ = false;
};

}  // namespace CCGUI
