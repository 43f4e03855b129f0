/*
 * Wraps one SDL2_ttf font and hands its text over as pictures. Both `measure` and `render` pass
 * their line through `wellFormed`, so the size that is checked belongs to the same text that is
 * drawn.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <climits>
#include <string>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

/// SDL2_ttf adds up advances in 26.6 fixed point, which this many of the largest glyphs cannot overflow.
constexpr size_t kLongestLine = 16384;

/// SDL2_ttf takes a C string and trusts it to be well formed.
std::string wellFormed(std::string_view line) {
    std::string text;
    // Characters that are dropped count towards the limit too. A zero is not appended, as it would
    // end the C string early.
    for (size_t count = 0; !line.empty() && count < kLongestLine; ++count) {
        if (const char32_t character = utf8::takeFirst(line)) utf8::append(text, character);
    }
    return text;
}

}  // namespace

std::unique_ptr<Font> Font::open(std::shared_ptr<const Bytes> file, int size) {
    if (!file || file->empty() || file->size() > INT_MAX || size < 1 || size > kLargestSize) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    // SDL_TRUE makes SDL2_ttf close the stream, even when opening fails. The stream reads from the
    // caller's bytes without copying them, so the Font keeps `file` for as long as the font is
    // open.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), SDL_TRUE, size);
    return std::unique_ptr<Font>(font ? new Font(std::move(file), font) : nullptr);
}

Font::~Font() {
    // Runs before the members are destroyed, so the bytes in `file_` are still there while the
    // font closes.
    TTF_CloseFont(font_);
}

void Font::setStyle(int style) {
    TTF_SetFontStyle(font_, style);
}

int Font::lineHeight() const {
    return TTF_FontHeight(font_);
}

Size Font::measure(std::string_view line) const {
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font_, wellFormed(line).c_str(), &width, &height) != 0) return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Image> Font::render(std::string_view line) const {
    const Size size = measure(line);
    // Checked before rendering, so that no surface is allocated for an oversized line. A failed
    // measurement has size zero and stops here as well.
    if (!Image::isSaneSize(truncate(size.width), truncate(size.height))) return std::nullopt;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, wellFormed(line).c_str(), {255, 255, 255, 255});
    std::optional<Image> image = Image::fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace engine
