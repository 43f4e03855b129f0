#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

struct _TTF_Font;

namespace engine {

/// A TrueType font at one size. GL thread only.
class Font {
public:
    static constexpr int kLargestSize = 1024;

    /// Null when the bytes are no font or the size is not from 1 to `kLargestSize`. Sizes of one font share the bytes.
    static std::unique_ptr<Font> open(std::shared_ptr<const Bytes> file, int size);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// SDL2_ttf's style bits: 1 bold, 2 italic, 4 underlined, 8 struck through.
    void setStyle(int style);
    int lineHeight() const;

    /// The extent in pixels of one line of UTF-8 text.
    Size measure(std::string_view line) const;
    /// That line in white, not premultiplied; nothing when it has no extent or is too large for a picture.
    std::optional<Image> render(std::string_view line) const;

private:
    Font(std::shared_ptr<const Bytes> file, _TTF_Font* font) : file_(std::move(file)), font_(font) {}

    std::shared_ptr<const Bytes> file_;
    _TTF_Font* font_ = nullptr;
};

}  // namespace engine
