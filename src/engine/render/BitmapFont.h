#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// What a bitmap font's text description (.fnt) says.
struct BitmapFont {
    struct Glyph {
        Rect rect;
        /// From the pen at the top of the line to the glyph's top left, y downward.
        Point offset;
        float advance = 0;
        size_t page = 0;
    };

    /// Nothing unless it gives a line height, its pages in order, and only glyphs that lie on one of them.
    static std::optional<BitmapFont> parse(std::string_view text);
    /// Shared for as long as somebody uses it. Null, with a log line, when it is missing or damaged. GL thread only.
    static std::shared_ptr<const BitmapFont> load(const std::string& path);

    float kerning(char32_t first, char32_t second) const;

    float lineHeight = 0;
    /// Picture files, relative to the description's folder.
    std::vector<std::string> pages;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace engine
