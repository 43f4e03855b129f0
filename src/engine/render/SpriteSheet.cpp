#include "engine/render/SpriteSheet.h"

#include <plist/plist.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

/// libplist frees and parses containers recursively; a sheet nests three deep.
constexpr size_t kDeepestNesting = 64;

/// Where the comment, section or tag at the start of the text ends; what only looks like a tag before that is none.
size_t markupLength(std::string_view xml) {
    if (xml.starts_with("<!--")) return xml.find("-->", std::strlen("<!--"));
    if (xml.starts_with("<![CDATA[")) return xml.find("]]>");
    std::string_view end = xml.starts_with("<?") ? "?>" : ">";
    bool isQuoted = false;
    for (size_t at = 2; at < xml.size(); ++at) {
        if (xml[at] == '"') isQuoted = !isQuoted;
        if (isQuoted) continue;
        if (xml[at] == '[' && xml.starts_with("<!")) end = "]>";
        if (xml.substr(at).starts_with(end)) return at;
    }
    return std::string_view::npos;
}

/// Errs on the deep side: whatever looks like an opening tag counts, but only a real closing one does.
bool nestsTooDeep(std::string_view xml) {
    size_t depth = 0;
    size_t markupEnd = 0;
    for (size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        const bool isReal = at >= markupEnd;
        if (isReal) markupEnd = at + std::min(markupLength(xml.substr(at)), xml.size());
        const std::string_view tag = xml.substr(at + 1);
        if (tag.starts_with("dict/") || tag.starts_with("array/")) continue;
        if (tag.starts_with("dict") || tag.starts_with("array")) ++depth;
        if (isReal && (tag.starts_with("/dict") || tag.starts_with("/array")) && depth > 0) --depth;
        if (depth > kDeepestNesting) return true;
    }
    return false;
}

/// A dictionary node, or anything else, which reads as an empty one.
class PropertyDict {
public:
    explicit PropertyDict(plist_t node) : node_(PLIST_IS_DICT(node) ? node : nullptr) {}

    bool exists() const { return node_ != nullptr; }
    bool has(const char* key) const { return item(key) != nullptr; }
    PropertyDict dict(const char* key) const { return PropertyDict(item(key)); }

    std::string text(const char* key) const {
        const plist_t node = item(key);
        const char* value = PLIST_IS_STRING(node) ? plist_get_string_ptr(node, nullptr) : nullptr;
        return value ? value : "";
    }

    bool flag(const char* key) const {
        const plist_t node = item(key);
        return PLIST_IS_BOOLEAN(node) && plist_bool_val_is_true(node);
    }

    float number(const char* key) const {
        const plist_t node = item(key);
        uint64_t integer = 0;
        double real = 0;
        if (PLIST_IS_UINT(node)) plist_get_uint_val(node, &integer);
        if (PLIST_IS_REAL(node)) plist_get_real_val(node, &real);
        return static_cast<float>(static_cast<int64_t>(integer)) + finiteOrZero(static_cast<float>(real));
    }

    template <class Visitor>
    void forEach(Visitor visit) const {
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node_, &iterator);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node_, iterator, &key, &value);
            if (key && value) visit(key, PropertyDict(value));
            std::free(key);
            if (!value) break;
        }
        std::free(iterator);
    }

private:
    plist_t item(const char* key) const { return node_ ? plist_dict_get_item(node_, key) : nullptr; }

    plist_t node_ = nullptr;
};

/// The formats differ in their keys, which tell them apart more reliably than the "format" number does.
SpriteSheet::Frame readFrame(const char* name, const PropertyDict& keys) {
    if (keys.has("textureRect")) {
        return {name, rectFromString(keys.text("textureRect")), keys.flag("textureRotated"),
                pointFromString(keys.text("spriteOffset")), sizeFromString(keys.text("spriteSourceSize"))};
    }
    if (keys.has("frame")) {
        return {name, rectFromString(keys.text("frame")), keys.flag("rotated"), pointFromString(keys.text("offset")),
                sizeFromString(keys.text("sourceSize"))};
    }
    return {name, Rect(keys.number("x"), keys.number("y"), keys.number("width"), keys.number("height")), false,
            Point(keys.number("offsetX"), keys.number("offsetY")),
            Size(std::abs(keys.number("originalWidth")), std::abs(keys.number("originalHeight")))};
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::parse(ByteSpan file) {
    const std::string_view text = asText(file);
    if (text.empty() || text.size() > INT_MAX || nestsTooDeep(text)) return std::nullopt;
    plist_t parsed = nullptr;
    // libplist reads the byte after the text, which a string provides. Its binary reader is not offered anything: that
    // aborts on some keys, and nests and multiplies shared values without a limit.
    plist_from_xml(std::string(text).c_str(), static_cast<uint32_t>(text.size()), &parsed);
    const std::unique_ptr<void, decltype(&plist_free)> owner(parsed, plist_free);
    const PropertyDict root(parsed);
    if (!root.dict("frames").exists()) return std::nullopt;

    SpriteSheet sheet;
    sheet.textureName = root.dict("metadata").text("textureFileName");
    root.dict("frames").forEach([&sheet](const char* name, const PropertyDict& keys) {
        Frame& frame = sheet.frames.emplace_back(readFrame(name, keys));
        if (frame.originalSize == Size()) frame.originalSize = frame.rect.size();
    });
    return sheet;
}

}  // namespace engine
