#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextureRegion.h"
#include "engine/scene/Label.h"

namespace engine {

struct BitmapFont;

/// Text in a bitmap font. Line feeds start new lines; characters that the font lacks are left out.
class BitmapLabel : public ColorNode, public LabelProtocol {
public:
    /// Null, with a log line, when the font or one of its pictures cannot be read.
    static BitmapLabel* create(const char* text, const char* fontFile);

    bool init(const char* text, const char* fontFile);

    void setString(const char* text) override;
    const char* getString() const override { return text_.c_str(); }
    /// How shorter lines stand against the longest.
    void setAlignment(TextAlignment alignment);

    Texture* getTexture() const override { return pages_.empty() ? nullptr : pages_.front().get(); }
    void draw() override;

private:
    struct PlacedGlyph {
        TextureRegion region;
        Rect destination;
        size_t line = 0;
    };

    void layOut();

    std::shared_ptr<const BitmapFont> font_;
    std::vector<RefPtr<Texture>> pages_;
    std::string text_;
    TextAlignment alignment_ = kTextAlignmentLeft;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace engine
