#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {
class RenderTexture;
}

/// One line of text in one of the game's fonts, tinted by the node's colour, with an optional outline. A change is
/// measured at once and rendered once, in the next node update pass or draw.
///
/// Its text is white with straight alpha, which blends otherwise than the premultiplied pictures around it. So while it
/// is drawn plain (white, opaque, in colour, with the default program and blend, without an outline), it shows the same
/// text premultiplied: that gives the same pixels, and joins the draw call of the pictures before and after it. A
/// change of look renders the text again in the other form; a label keeps one texture.
class CCLabelSDL : public engine::Sprite, public engine::LabelProtocol {
public:
    static constexpr int kOutlineTag = 119;

    /// The dimensions are only the size of an empty text's texture. The alignments are kept for the label's owner,
    /// which places it.
    static CCLabelSDL* create(const char* text, const char* fontName, float fontSize, engine::Size dimensions = {},
                              engine::TextAlignment horizontal = engine::kTextAlignmentCenter,
                              engine::VerticalTextAlignment vertical = engine::kVerticalTextAlignmentTop);

    bool initWithString(const char* text, const char* fontName, float fontSize, engine::Size dimensions = {},
                        engine::TextAlignment horizontal = engine::kTextAlignmentLeft,
                        engine::VerticalTextAlignment vertical = engine::kVerticalTextAlignmentTop);

    void setString(const char* text) override;
    const char* getString() const override { return text_.c_str(); }
    void setFontName(const char* name);
    const char* getFontName() const { return fontName_.c_str(); }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(engine::Size dimensions);
    engine::Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(engine::TextAlignment alignment);
    engine::TextAlignment getHorizontalAlignment() const { return horizontal_; }
    void setVerticalAlignment(engine::VerticalTextAlignment alignment);
    engine::VerticalTextAlignment getVerticalAlignment() const { return vertical_; }

    /// The outline lies to the right of the text and below it. The first number and the flags have no effect.
    void enableStroke(engine::Color3B color, float unused, float width, bool updateNow = true);
    void disableStroke(bool updateNow = true);
    bool isStrokeEnable() const { return outlined_; }

    std::string description() const;

    /// The label's own white text with straight alpha; null before the text is rendered. Whoever asks may keep it,
    /// change it or draw it elsewhere, so the label shows it until its text is rendered again.
    engine::Texture* getTexture() const override;
    /// So does a label given another picture.
    void setTexture(engine::Texture* texture) override;
    using Sprite::setTextureRect;
    void setTextureRect(const engine::Rect& rect, bool rotated, engine::Size untrimmedSize) override;

    /// Tests and benchmarks compare against labels that always show straight alpha.
    static void setPremultipliesPlainText(bool premultiplies);

    /// A texture of white text; null when it is too large.
    engine::Texture* createFontTexture(const char* text, const char* fontName, int size) const;
    /// Renders the text now. On failure the old texture stays.
    bool updateTexture();

    bool isLazyDirty() const { return lazyDirty_; }
    void setLazyDirty(bool dirty) { lazyDirty_ = dirty; }

    /// The outline follows both.
    void setOpacity(uint8_t opacity) override;
    void setGray(float level) override;

    void updateNodes() override;
    void visit() override;
    void draw() override;
    /// Brings the text up to date, but not the outline, and draws.
    void visitWithoutDirty();

protected:
    void updateBlendFunc() override;

private:
    bool renderSwitchableText();
    bool drawsPlain() const;
    void showPremultiplied(bool premultiplied);
    void takePicture();
    void setPictureQuietly(engine::Texture* texture);
    void styleChanged();
    void measure();
    void renderIfDirty();
    void addOutline();
    void drawOutlineCopies(engine::Size box, int pad);

    std::string text_;
    std::string fontName_;
    float fontSize_ = 20;
    engine::Size dimensions_;
    engine::TextAlignment horizontal_ = engine::kTextAlignmentCenter;
    engine::VerticalTextAlignment vertical_ = engine::kVerticalTextAlignmentCenter;

    engine::WeakPtr<engine::RenderTexture> outline_;
    engine::Color3B outlineColor_;
    float outlineWidth_ = 0;
    bool outlined_ = false;
    bool lazyDirty_ = false;

    /// The font and line of a text that may be shown premultiplied; no font while the label keeps straight alpha.
    const engine::Font* plainFont_ = nullptr;
    std::string plainLine_;
    /// While the label itself changes its picture, which neither gives the picture away nor resets the blend.
    bool settingPicture_ = false;
};
