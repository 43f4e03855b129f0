#pragma once

#include <string>
#include <vector>

#include "toolkit/text/TextBox.h"

namespace CCGUI {

class ImageBox;
class ImageGIF;

/// Flows text, links and pictures into lines of the widget's width, from the top down. What is already there does not
/// wrap again when the width changes. Every piece has its line number in its data under "line", and every piece of a
/// link the link's number under "linkId".
class RichTextBox : public Widget {
public:
    static RichTextBox* create(const char* name, engine::Size size, float lineHeight);
    bool init(engine::Size size, float lineHeight);

    /// A line feed starts a new line, but blank lines are dropped.
    void appendText(const char* text, const char* fontName, float fontSize, engine::Color3B color);
    /// The handler is the click handler of every piece that the text wraps into.
    void appendLink(const char* text, const char* fontName, float fontSize, engine::Color3B color,
                    engine::ScriptHandler handler, int linkId);
    /// A picture that is taller than a line is scaled down to it.
    void appendImage(ImageBox* image);
    void appendImageGIF(ImageGIF* image);
    void lineBreak();

    /// Both replace the contents; the second also makes its style the default.
    void setText(const char* text);
    void setText(const char* text, const char* fontName, float fontSize, engine::Color3B color);
    /// What `setText` was given, not what was appended.
    const char* getText() const { return text_.c_str(); }
    void clearContents();

    void setFontName(const char* name) { fontName_ = engine::textOrEmpty(name); }
    const char* getFontName() const { return fontName_.c_str(); }
    void setFontSize(float size) { fontSize_ = static_cast<uint8_t>(engine::truncate(size)); }
    float getFontSize() const { return fontSize_; }
    /// Also recolours the first piece of text.
    void setTextColor(engine::Color3B color);
    engine::Color3B getFontColor() const { return color_; }

    // Lines always start at the top left.
    void setTextAlign(engine::TextAlignment) {}
    void setTextVAlign(engine::VerticalTextAlignment) {}
    engine::TextAlignment getTextAlign() const { return engine::kTextAlignmentCenter; }
    engine::VerticalTextAlignment getTextVAlign() const { return engine::kVerticalTextAlignmentTop; }

    /// The widget's width by the height of its lines.
    engine::Size getRealSize() const;
    void adjustHeight() { setContentSize(getRealSize()); }
    /// Shrinks to the contents both ways.
    void adjustSize() { setContentSize({widestX_, getRealSize().height}); }
    void restoreSize() { setContentSize(creationSize_); }
    void setContentSize(engine::Size size) override;

    void setBackend(bool backend) override;
    /// Renders the text now, and with it the widget's own cached picture.
    void commitChange();

protected:
    void onWidgetUnlisted(Widget* child) override;

private:
    struct RunStyle {
        std::string fontName;
        float fontSize = 0;
        engine::Color3B color;
        engine::ScriptHandler handler;
        int linkId = 0;
    };

    void appendTextWithHandle(const char* text, const RunStyle& style);
    void appendTextNoLine(const std::string& text, const RunStyle& style);
    size_t fillLine(const StringEntity& entity, size_t first, float& width);
    /// Returns the run's width.
    float addLabelTTF(const std::string& text, const RunStyle& style);
    void appendPicture(Widget* picture);
    void advanceCursor(float width);
    float lineBottom(int line) const { return layoutSize_.height - static_cast<float>(line) * lineHeight_; }

    float lineHeight_ = 0;
    engine::Size creationSize_;
    engine::Size layoutSize_;
    float cursorX_ = 0;
    float widestX_ = 0;
    int lineCount_ = 1;
    // Children, struck off when they leave.
    std::vector<TextBox*> runs_;
    std::vector<Widget*> pictures_;

    std::string text_;
    std::string fontName_ = kDefaultFontName;
    uint8_t fontSize_ = static_cast<uint8_t>(kDefaultFontSize);
    engine::Color3B color_ = engine::kWhite;
};

}  // namespace CCGUI
