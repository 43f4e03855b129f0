/*
 * Breaks text into lines and draws them into one image. Measuring and drawing share the same
 * layout step, so the measured extent matches the picture. The lines of a layout are views into
 * the caller's text and its font belongs to the cache here, so neither may go away while the
 * layout is in use. Font files are kept by name and opened fonts by name and size, so several
 * sizes share one file's bytes.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// The name under which the system's own font is kept.
const std::string kSystemFont;

/// Fonts with Chinese glyphs first: Android's, then a desktop's.
constexpr const char* kSystemFontFiles[] = {
    "/system/fonts/NotoSansCJK-Regular.ttc", "/system/fonts/DroidSansFallback.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

std::shared_ptr<const Bytes> readFont(std::string_view path) {
    std::optional<Bytes> bytes = FileUtils::shared().read(path);
    auto file = bytes ? std::make_shared<const Bytes>(std::move(*bytes)) : nullptr;
    // The font opened at size 1 is thrown away; it only proves that the bytes can be opened as a
    // font.
    return Font::open(file, 1) ? file : nullptr;
}

std::shared_ptr<const Bytes> readSystemFont() {
    for (const char* path : kSystemFontFiles) {
        // A file that exists but does not open as a font falls through to the next candidate.
        if (!FileUtils::shared().exists(path)) continue;
        if (auto file = readFont(path)) return file;
    }
    log("The system has no font to draw text with");
    return nullptr;
}

/// How many bytes go on the next line: up to the last space that fits, else the characters that fit, at least one.
size_t lineLength(const Font& font, std::string_view paragraph, int wrapWidth) {
    const auto fits = [&](size_t length) {
        return truncate(font.measure(paragraph.substr(0, length)).width) <= wrapWidth;
    };
    if (wrapWidth <= 0) return paragraph.size();
    size_t fitting = 0;
    size_t afterSpace = 0;
    for (std::string_view rest = paragraph; !rest.empty();) {
        const char32_t character = utf8::takeFirst(rest);
        const size_t length = paragraph.size() - rest.size();
        // The first character is taken even when it is too wide, as a length of 0 would keep the
        // caller from advancing. If "ab c" is too wide in "ab cd", the result is 3: the line keeps
        // its space and the next starts at "cd".
        if (fitting > 0 && !fits(length)) return afterSpace ? afterSpace : fitting;
        fitting = length;
        // Text without spaces between its words may break after any wide character.
        if (character == U' ' || character >= U'\u2E80') afterSpace = length;
    }
    return fitting;
}

}  // namespace

TextRenderer& TextRenderer::shared() {
    return immortal<TextRenderer>();
}

Size TextRenderer::measure(std::string_view text, const TextStyle& style) {
    const Layout layout = layOut(text, style);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

Texture* TextRenderer::createTexture(const std::string& text, const TextStyle& style) {
    Image image = render(text, style);
    // An empty image is right for text without extent, but text that has a width should have
    // produced pixels.
    if (image.empty() && measure(text, style).width > 0) return nullptr;
    // The lambda owns copies of the text and style, because it may run long after this call.
    return Texture::create(std::move(image), [this, text, style] { return render(text, style); });
}

void TextRenderer::clear() {
    fonts_.clear();
    files_.clear();
}

TextRenderer::Layout TextRenderer::layOut(std::string_view text, const TextStyle& style) {
    Layout layout;
    if (text.empty() || !(layout.font = font(style.fontName, style.fontSize))) return layout;
    const int lineHeight = layout.font->lineHeight();
    const int maxHeight = style.maxHeight > 0 ? std::min(style.maxHeight, Image::kLongestSide) : Image::kLongestSide;
    for (bool more = true; more && (layout.lines.empty() || layout.height + lineHeight <= maxHeight);) {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        const size_t length = lineLength(*layout.font, paragraph, style.wrapWidth);
        layout.lines.push_back(paragraph.substr(0, length));
        layout.width = std::max(layout.width, truncate(layout.font->measure(layout.lines.back()).width));
        layout.height += lineHeight;
        more = length < text.size();
        // The extra byte is the line feed, skipped only once the paragraph is used up; a wrapped
        // line goes on at the very next byte. "ab\n" therefore ends with an empty second line.
        if (more) text.remove_prefix(length == paragraph.size() ? length + 1 : length);
    }
    return layout;
}

Image TextRenderer::render(std::string_view text, const TextStyle& style) {
    const Layout layout = layOut(text, style);
    Image image = Image::blank(layout.width, layout.height);
    if (image.empty()) return image;
    // Transparent white, so that filtering does not darken the edges.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % Image::kBytesPerPixel == 3 ? 0 : 255;
    int top = 0;
    for (const std::string_view line : layout.lines) {
        if (const std::optional<Image> drawn = layout.font->render(line)) {
            // A line of 60 in a layout of 100 leaves 40 to spare, so centred text starts at 20.
            const auto spare = static_cast<float>(layout.width - drawn->width);
            image.paste(*drawn, truncate(spare * leadingShare(style.alignment)), top);
        }
        top += layout.font->lineHeight();
    }
    return image;
}

const Font* TextRenderer::font(const std::string& name, int size) {
    std::unique_ptr<Font>& font = fonts_[{name, size}];
    // A failed opening leaves a null entry, so the next call tries again.
    if (!font) font = Font::open(fontFile(name), size);
    return font.get();
}

std::shared_ptr<const Bytes> TextRenderer::fontFile(const std::string& name) {
    if (const auto found = files_.find(name); found != files_.end()) return found->second;
    // A null result is kept too, so the search is not repeated until the fonts are cleared.
    if (name == kSystemFont) return files_[name] = readSystemFont();
    if (auto file = readFont(name)) return files_[name] = file;
    log("Cannot load the font %s: the system's font takes its place", name.c_str());
    // Storing the substitute under the requested name avoids reading the bad file and logging
    // again.
    return files_[name] = fontFile(kSystemFont);
}

}  // namespace engine
