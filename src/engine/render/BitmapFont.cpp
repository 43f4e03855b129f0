/*
 * Turns the text description of a bitmap font into glyph rectangles, kerning amounts and page
 * names. `parse` cuts the text into lines and gives them to `readFontLine`, which picks the fields
 * by tag and fills the font as it goes. Glyphs are checked against the pages after the last line,
 * so a glyph may be described before its page. `load` puts a cache of weak pointers by path in
 * front of this, so callers share one font while somebody holds it.
 */
#include "engine/render/BitmapFont.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

/// One line of the form `tag key=value key="quoted value"`.
class FontLine {
public:
    explicit FontLine(std::string_view line) : line_(line) {}

    std::string_view tag() const { return line_.substr(0, line_.find_first_of(" \t")); }

    // The search includes the space before the key and the equals sign after it, so `x` does not
    // match `xoffset=`. In `char id=65 x=10` the match for `x` is at 10 and the value starts at 10
    // + 1 + 2 = 13. A missing key gives an empty view.
    std::string_view text(std::string_view key) const {
        const size_t at = line_.find(' ' + std::string(key) + '=');
        if (at == std::string_view::npos) return {};
        const std::string_view value = line_.substr(at + key.size() + 2);
        if (value.starts_with('"')) return value.substr(1, value.find('"', 1) - 1);
        return value.substr(0, value.find_first_of(" \t\r"));
    }

    // A missing key, a value that starts with no number and one too large for an int all give 0,
    // because from_chars leaves `value` alone when it fails.
    int integer(std::string_view key) const {
        const std::string_view digits = text(key);
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    float number(std::string_view key) const { return static_cast<float>(integer(key)); }
    char32_t character(std::string_view key) const { return static_cast<char32_t>(integer(key)); }

private:
    // Points into the text given to `parse`, which must outlive it; page names are therefore
    // copied into strings.
    std::string_view line_;
};

bool readFontLine(const FontLine& line, BitmapFont& font) {
    if (line.tag() == "common") {
        font.lineHeight = line.number("lineHeight");
    } else if (line.tag() == "page") {
        // Ids must run 0, 1, 2 in the order of the lines, so that a glyph's page number is also
        // its index in `pages`. A negative id becomes a huge size_t and is refused.
        if (static_cast<size_t>(line.integer("id")) != font.pages.size()) return false;
        font.pages.emplace_back(line.text("file"));
    } else if (line.tag() == "char") {
        font.glyphs[line.character("id")] = {
            Rect(line.number("x"), line.number("y"), line.number("width"), line.number("height")),
            Point(line.number("xoffset"), line.number("yoffset")), line.number("xadvance"),
            static_cast<size_t>(line.integer("page"))};
    } else if (line.tag() == "kerning") {
        font.kernings[{line.character("first"), line.character("second")}] = line.number("amount");
    }
    // Lines with other tags, and blank ones, are skipped without failing the font.
    return true;
}

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text) {
    BitmapFont font;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        if (!readFontLine(FontLine(line), font)) return std::nullopt;
        // The last line may lack its newline: with `ab` left, min(3, 2) removes 2, as
        // remove_prefix must not go past the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    const auto hasPage = [&font](const auto& entry) { return entry.second.page < font.pages.size(); };
    if (font.lineHeight <= 0 || font.pages.empty() || !std::ranges::all_of(font.glyphs, hasPage)) return std::nullopt;
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& path) {
    // A failed load leaves an empty weak pointer here, so the next call for that path tries the
    // file again.
    std::weak_ptr<const BitmapFont>& inUse = immortal<std::map<std::string, std::weak_ptr<const BitmapFont>>>()[path];
    if (auto font = inUse.lock()) return font;

    const std::optional<Bytes> file = FileUtils::shared().read(path);
    std::optional<BitmapFont> parsed = file ? parse(asText(*file)) : std::nullopt;
    if (!parsed) {
        log("Cannot load the bitmap font %s: %s", path.c_str(), file ? "it is damaged" : "no such file");
        return nullptr;
    }
    auto font = std::make_shared<const BitmapFont>(std::move(*parsed));
    inUse = font;
    return font;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

}  // namespace engine
