#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextAlignment.h"

namespace engine {

class Texture;

struct TextStyle {
    /// A font file for `FileUtils`; one that cannot be read gives way to the system's font.
    std::string fontName;
    int fontSize = 0;
    /// Lines wrap at this many pixels; with 0 they end only at line feeds.
    int wrapWidth = 0;
    /// Lines that would end below this are left out, except the first; 0 keeps all.
    int maxHeight = 0;
    TextAlignment alignment = kTextAlignmentLeft;
};

/// Measures and draws text of any number of lines. GL thread only.
class TextRenderer {
public:
    static TextRenderer& shared();

    /// The extent in pixels; (0, 0) for an empty text, or when there is no font at all.
    Size measure(std::string_view text, const TextStyle& style);
    /// White text of that extent, not premultiplied, which comes back after a lost context. Null when it is too large.
    Texture* createTexture(const std::string& text, const TextStyle& style);

    /// Closes the fonts, so that the next text looks for its file again.
    void clear();

private:
    struct Layout {
        const Font* font = nullptr;
        std::vector<std::string_view> lines;
        int width = 0;
        int height = 0;
    };

    Layout layOut(std::string_view text, const TextStyle& style);
    Image render(std::string_view text, const TextStyle& style);
    const Font* font(const std::string& name, int size);
    std::shared_ptr<const Bytes> fontFile(const std::string& name);

    std::map<std::string, std::shared_ptr<const Bytes>> files_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
