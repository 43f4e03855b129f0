#pragma once

#include "engine/scene/BitmapLabel.h"
#include "toolkit/core/PaintedWidget.h"

namespace CCGUI {

/// Text in a bitmap font, as large as its text. When the font cannot be loaded the widget exists, but shows nothing.
class TextBMBox : public PaintedWidget {
public:
    static TextBMBox* create(const char* name, const char* text, const char* fontFile);
    bool init(const char* name, const char* text, const char* fontFile);

    /// False without a font.
    bool setText(const char* text);
    const char* getText() const { return label() ? label()->getString() : ""; }
    void setTextAlign(engine::TextAlignment alignment);
    void setTextColor(engine::Color3B color) { setColor(color); }
    engine::Color3B getTextColour() const { return label() ? getColor() : engine::kBlack; }
    /// Text is never flipped.
    void setFlipX(bool) {}

    void setContentSize(engine::Size size) override;

private:
    engine::BitmapLabel* label() const { return static_cast<engine::BitmapLabel*>(painter()); }
};

}  // namespace CCGUI
