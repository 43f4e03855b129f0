#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Bytes.h"
#include "engine/core/Color.h"

struct SDL_Surface;

namespace engine {

/// A picture in memory: RGBA, one byte a channel, rows unpadded and the top one first. Usable on any thread.
struct Image {
    static constexpr int kBytesPerPixel = 4;
    /// Larger pictures are refused before anything is allocated for them.
    static constexpr int kLongestSide = 16384;
    static constexpr size_t kMostPixels = size_t{8192} * 8192;

    static bool isSaneSize(int width, int height);

    /// All transparent; an empty image when the size is not sane.
    static Image blank(int width, int height);
    /// A PNG or JPEG file's bytes, with alpha as stored.
    static std::optional<Image> decode(ByteSpan file);
    /// Reads through `FileUtils`. A failure is logged with the path.
    static std::optional<Image> load(std::string_view path);
    /// Copies a surface of any format and pitch. Null gives nothing.
    static std::optional<Image> fromSurface(SDL_Surface* surface);

    bool savePng(const std::string& path) const;

    bool empty() const { return pixels.empty(); }
    /// Counted from the top left; transparent outside the picture.
    Color4B pixelAt(int x, int y) const;

    /// Each new pixel is the mean of those it covers. Premultiplied, and empty when the size is not sane.
    Image scaled(int newWidth, int newHeight) const;

    /// Overwrites the pixels under `source`, whose top left goes to (x, y). What falls outside is cut.
    void paste(const Image& source, int x, int y);
    void premultiply();
    void unpremultiply();
    void flipVertically();

    int width = 0;
    int height = 0;
    Bytes pixels = {};
    bool premultiplied = false;
};

}  // namespace engine
