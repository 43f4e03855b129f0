/*
 * Shows text as a single texture from `TextRenderer`. A change of text or style is measured at
 * once, so the content size is right before the next draw, but the texture is only marked stale
 * and made in `draw`. Several changes between two frames thus cost one texture.
 */
#include "engine/scene/Label.h"

#include "engine/render/TextureRegion.h"

namespace engine {

Label* Label::create(const char* text, const char* fontName, float fontSize, Size dimensions, TextAlignment horizontal,
                     VerticalTextAlignment vertical) {
    return engine::create<Label>(text, fontName, fontSize, dimensions, horizontal, vertical);
}

bool Label::init(const char* text, const char* fontName, float fontSize, Size dimensions, TextAlignment horizontal,
                 VerticalTextAlignment vertical) {
    text_ = textOrEmpty(text);
    fontName_ = textOrEmpty(fontName);
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    horizontal_ = horizontal;
    vertical_ = vertical;
    textChanged();
    return true;
}

void Label::setString(const char* text) {
    if (text_ == textOrEmpty(text)) return;
    text_ = textOrEmpty(text);
    textChanged();
}

void Label::setFontName(const char* name) {
    fontName_ = textOrEmpty(name);
    textChanged();
}

void Label::setFontSize(float size) {
    // Stores the new size and compares the old one in a single step; an equal value spares the
    // measuring and the new texture.
    if (std::exchange(fontSize_, size) != size) textChanged();
}

void Label::setDimensions(Size dimensions) {
    if (std::exchange(dimensions_, dimensions) != dimensions) textChanged();
}

void Label::setHorizontalAlignment(TextAlignment alignment) {
    if (std::exchange(horizontal_, alignment) != alignment) textChanged();
}

void Label::draw() {
    // The flag falls before the texture is made, so a failure is not tried again every frame but
    // only after the next change. A null texture gives an empty region, which ends the draw below.
    if (std::exchange(textureIsStale_, false)) texture_ = TextRenderer::shared().createTexture(shownText(), style());
    const TextureRegion region = TextureRegion::whole(texture_);
    if (!region.isDrawable()) return;

    const Size box = getContentSize();
    // Rounded down to whole points: text 61 wide in a box of 100, with half the space leading,
    // starts at 19 and not 19.5. The vertical share is reversed because y grows upwards.
    const Point corner(std::floor((box.width - region.rect.width) * leadingShare(horizontal_)),
                       std::floor((box.height - region.rect.height) * (1 - leadingShare(vertical_))));
    Renderer::shared().drawQuad(materialFor(texture_),
                                region.quad(Rect(corner, region.rect.size()), Color4B(shownColor(), getOpacity())));
}

void Label::textChanged() {
    textureIsStale_ = true;
    const Size extent = TextRenderer::shared().measure(shownText(), style());
    // Zero leaves a side to the text: dimensions of 200 by 0 around text of 150 by 30 give 200 by
    // 30.
    setContentSize({dimensions_.width > 0 ? dimensions_.width : extent.width,
                    dimensions_.height > 0 ? dimensions_.height : extent.height});
}

// Measuring and drawing both take their style from here, so they work with the same truncated
// sizes.
TextStyle Label::style() const {
    return {fontName_, truncate(fontSize_), truncate(dimensions_.width), truncate(dimensions_.height), horizontal_};
}

}  // namespace engine
