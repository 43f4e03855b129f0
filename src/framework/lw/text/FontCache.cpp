#include "framework/lw/text/FontCache.h"

#include <map>

#include "engine/core/Immortal.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextRenderer.h"
#include "framework/lw/base/package/LWPathUtil.h"

using namespace engine;

namespace {

/// One font file, and the sizes it is open in.
struct FontFamily {
    std::shared_ptr<const Bytes> file;
    std::map<int, std::unique_ptr<Font>> sizes;
};

std::shared_ptr<const Bytes> readFontFile(const std::string& fontName) {
    const std::string path = LWPathUtil::getAbsolutelyWritePath("Resources/" + fontName);
    // Without a writable root the path would be relative, and lead into the packages.
    std::optional<Bytes> bytes = path.starts_with('/') ? FileUtils::shared().read(path) : std::nullopt;
    return bytes ? std::make_shared<const Bytes>(std::move(*bytes)) : nullptr;
}

}  // namespace

Font* font_create(const std::string& fontName, float size, int style) {
    FontFamily& family = immortal<std::map<std::string, FontFamily>>()[fontName];
    if (const auto found = family.sizes.find(truncate(size)); found != family.sizes.end()) return found->second.get();

    std::shared_ptr<const Bytes> file = family.file ? family.file : readFontFile(fontName);
    std::unique_ptr<Font> font = Font::open(file, truncate(size));
    if (!font) return nullptr;
    font->setStyle(style);
    family.file = std::move(file);
    return (family.sizes[truncate(size)] = std::move(font)).get();
}

bool font_query_size(const std::string& fontName, float size, std::string_view text, int& width, int& height) {
    const Font* font = font_create(fontName, size);
    const Size extent = font ? font->measure(text) : Size();
    width = truncate(extent.width);
    height = truncate(extent.height);
    return font != nullptr;
}

float font_query_width(const std::string& fontName, float size, std::string_view text) {
    const Font* font = font_create(fontName, size);
    return font ? font->measure(text).width : 0;
}

Size measureText(const std::string& fontName, float size, std::string_view text) {
    const Font* font = font_create(fontName, size);
    return font ? font->measure(text) : TextRenderer::shared().measure(text, {fontName, truncate(size)});
}
