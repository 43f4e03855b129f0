#pragma once

#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorNode.h"

namespace engine {

/// Something that shows a text.
class LabelProtocol : public virtual Trackable {
public:
    virtual void setString(const char* text) = 0;
    virtual const char* getString() const = 0;
};

/// Text in a TrueType font. It is measured at once and rendered when it is next drawn.
class Label : public ColorNode, public LabelProtocol {
public:
    static Label* create(const char* text, const char* fontName, float fontSize, Size dimensions = {},
                         TextAlignment horizontal = kTextAlignmentLeft,
                         VerticalTextAlignment vertical = kVerticalTextAlignmentTop);

    Label() { setAnchorPoint({0.5f, 0.5f}); }
    bool init(const char* text, const char* fontName, float fontSize, Size dimensions = {},
              TextAlignment horizontal = kTextAlignmentLeft,
              VerticalTextAlignment vertical = kVerticalTextAlignmentTop);

    void setString(const char* text) override;
    const char* getString() const override { return text_.c_str(); }

    void setFontName(const char* name);
    const char* getFontName() const { return fontName_.c_str(); }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }

    /// The box that the text wraps and is aligned in, which is also the content size. A side of 0 follows the text.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return horizontal_; }
    void setVerticalAlignment(VerticalTextAlignment alignment) { vertical_ = alignment; }
    VerticalTextAlignment getVerticalAlignment() const { return vertical_; }

    /// Null until the text has been drawn.
    Texture* getTexture() const override { return texture_; }
    void draw() override;

protected:
    /// What is drawn, and in which colour; a text field shows its placeholder at times.
    virtual const std::string& shownText() const { return text_; }
    virtual Color3B shownColor() const { return getColor(); }
    void textChanged();

private:
    TextStyle style() const;

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    Size dimensions_;
    TextAlignment horizontal_ = kTextAlignmentLeft;
    VerticalTextAlignment vertical_ = kVerticalTextAlignmentTop;
    RefPtr<Texture> texture_;
    bool textureIsStale_ = false;
};

}  // namespace engine
