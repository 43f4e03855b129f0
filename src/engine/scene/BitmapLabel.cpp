/*
 * Lays text out into placed glyphs once and draws them every frame. `setString` and `setAlignment`
 * rebuild the whole layout, while the tint is read in `draw` and needs no new one. The font and
 * its pages have to be there before the first layout, so `init` loads them before it sets the
 * text.
 */
#include "engine/scene/BitmapLabel.h"

#include <algorithm>

#include "engine/core/Paths.h"
#include "engine/core/Utf8.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/TextureCache.h"

namespace engine {

BitmapLabel* BitmapLabel::create(const char* text, const char* fontFile) {
    return engine::create<BitmapLabel>(text, fontFile);
}

bool BitmapLabel::init(const char* text, const char* fontFile) {
    const std::string path(textOrEmpty(fontFile));
    if (!(font_ = BitmapFont::load(path))) return false;
    // The pages keep the font's order, because `layOut` finds a glyph's picture by index.
    for (const std::string& page : font_->pages) {
        if (!pages_.emplace_back(TextureCache::shared().addImage(besideFile(path, page)))) return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    setString(text);
    return true;
}

void BitmapLabel::setString(const char* text) {
    text_ = textOrEmpty(text);
    layOut();
}

void BitmapLabel::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    layOut();
}

void BitmapLabel::draw() {
    for (const PlacedGlyph& glyph : glyphs_) {
        if (!glyph.region.isDrawable()) continue;
        Texture* page = glyph.region.texture;
        Renderer::shared().drawQuad(materialFor(page), glyph.region.quad(glyph.destination, vertexColorFor(page)));
    }
}

void BitmapLabel::layOut() {
    glyphs_.clear();
    // One entry a line, and never none, so the maximum below exists even for empty text.
    std::vector<float> lineWidths = {0};
    char32_t previous = 0;
    for (std::string_view rest = text_; !rest.empty();) {
        const char32_t character = utf8::takeFirst(rest);
        if (character == U'\n') lineWidths.push_back(0);
        const auto found = font_->glyphs.find(character);
        if (character != U'\n' && found != font_->glyphs.end()) {
            const BitmapFont::Glyph& glyph = found->second;
            float& pen = lineWidths.back();
            pen += font_->kerning(previous, character);
            // For now the line's top is at 0 and y grows upwards, so an offset down from the top
            // turns negative.
            const Point corner(pen + glyph.offset.x, -glyph.offset.y - glyph.rect.height);
            glyphs_.push_back(
                {{pages_[glyph.page], glyph.rect}, Rect(corner, glyph.rect.size()), lineWidths.size() - 1});
            pen += glyph.advance;
        }
        // Line feeds and characters without a glyph count here too, so kerning is looked up only
        // for direct neighbours in the text.
        previous = character;
    }

    const float width = std::ranges::max(lineWidths);
    const float height = text_.empty() ? 0 : font_->lineHeight * static_cast<float>(lineWidths.size());
    // Only now are the longest line and the number of lines known. With two lines of height 20, a
    // glyph 10 high and 3 below the top of the second goes from -13 to -13 + 40 - 20 = 7.
    for (PlacedGlyph& glyph : glyphs_) {
        glyph.destination.x += (width - lineWidths[glyph.line]) * leadingShare(alignment_);
        glyph.destination.y += height - font_->lineHeight * static_cast<float>(glyph.line);
    }
    setContentSize({width, height});
}

}  // namespace engine
