/*
 * Decodes, converts, scales and saves pictures held as tightly packed RGBA bytes. File bytes pass
 * a check of their signature and claimed size before a codec sees them, and the decoded surface is
 * then copied row by row into an Image. The `premultiplied` flag tells which form the colours are
 * in; `premultiply` and `unpremultiply` switch it together with the pixels, and scaling and saving
 * convert a copy to the form they need.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/ByteCursor.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

void startCodecs() {
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// The first byte is the highest: 00 00 01 00 gives 256. Values above INT_MAX are clamped, so the
// cast cannot turn a huge size into a negative one.
int readBigEndian(ByteCursor& cursor, size_t size) {
    uint32_t value = 0;
    for (const uint8_t byte : cursor.take(size)) value = value << 8 | byte;
    return static_cast<int>(std::min<uint32_t>(value, INT_MAX));
}

bool isSanePng(ByteSpan file) {
    // The 8-byte signature and the first chunk's 4-byte length and 4-byte type come before the
    // width.
    constexpr size_t kWidthOffset = 16;
    ByteCursor cursor(file);
    cursor.skip(kWidthOffset);
    // Read in a statement of its own, because the order in which two arguments are evaluated is
    // not fixed and the height follows the width in the file.
    const int width = readBigEndian(cursor, 4);
    return Image::isSaneSize(width, readBigEndian(cursor, 4));
}

// Three markers within the range are no frame headers: C4 defines Huffman tables, C8 is reserved
// and CC sets arithmetic coding conditions.
bool isJpegFrameHeader(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// The decoder would fill a file that is cut short with gray and call that success, so the end marker is checked too.
bool isSaneJpeg(ByteSpan file) {
    ByteCursor cursor(file.subspan(kJpegStart.size()));
    // Walks the segments until a frame header gives the size. Extra FF bytes may pad the space
    // before a marker, so the inner loop skips them.
    while (cursor.read<uint8_t>() == 0xFF) {
        uint8_t marker = 0xFF;
        while (marker == 0xFF) marker = cursor.read<uint8_t>();
        const int length = readBigEndian(cursor, 2);
        if (isJpegFrameHeader(marker)) {
            cursor.skip(1);  // sample precision
            const int height = readBigEndian(cursor, 2);
            const int width = readBigEndian(cursor, 2);
            return Image::isSaneSize(width, height) &&
                   cursor.takeText(cursor.remaining()).rfind(kJpegEnd) != std::string_view::npos;
        }
        // The length counts its own two bytes, which are already read: a segment of length 16 has
        // 14 left to skip.
        cursor.skip(static_cast<size_t>(length - 2));
    }
    return false;
}

size_t rowBytes(int width) {
    return static_cast<size_t>(width) * Image::kBytesPerPixel;
}

// The right and bottom edges are exclusive and the area must hold at least one pixel, or the
// division is by zero. Rows start on a pixel boundary, so `i % 4` is the channel. The mean is
// rounded down.
std::array<uint8_t, Image::kBytesPerPixel> meanColor(const Image& image, int left, int top, int right, int bottom) {
    std::array<uint64_t, Image::kBytesPerPixel> sums{};
    for (int y = top; y < bottom; ++y) {
        for (size_t i = rowBytes(left); i < rowBytes(right); ++i)
            sums[i % sums.size()] += image.pixels[y * rowBytes(image.width) + i];
    }
    std::array<uint8_t, Image::kBytesPerPixel> mean{};
    const auto count = static_cast<uint64_t>((right - left) * (bottom - top));
    std::ranges::transform(sums, mean.begin(), [count](uint64_t sum) { return static_cast<uint8_t>(sum / count); });
    return mean;
}

template <class Convert>
void convertChannels(Bytes& pixels, Convert convert) {
    for (size_t pixel = 0; pixel < pixels.size(); pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixels[pixel + 3];
        // An opaque pixel has the same bytes in both forms.
        if (alpha == kOpaque) continue;
        for (size_t i = pixel; i < pixel + 3; ++i) pixels[i] = static_cast<uint8_t>(convert(pixels[i], alpha));
    }
}

}  // namespace

// Both limits apply: 16384 x 4096 is exactly `kMostPixels` and passes, while 16384 x 4097 is
// refused although neither side is too long.
bool Image::isSaneSize(int width, int height) {
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide &&
           static_cast<size_t>(width) * static_cast<size_t>(height) <= kMostPixels;
}

Image Image::blank(int width, int height) {
    if (!isSaneSize(width, height)) return {};
    return {width, height, Bytes(rowBytes(width) * height)};
}

std::optional<Image> Image::decode(ByteSpan file) {
    // The signature is tested first, and `isSaneJpeg` relies on that when it cuts off the first
    // two bytes.
    const bool isPng = asText(file).starts_with(kPngSignature) && isSanePng(file);
    const bool isJpeg = asText(file).starts_with(kJpegStart) && isSaneJpeg(file);
    if ((!isPng && !isJpeg) || file.size() > INT_MAX) return std::nullopt;

    startCodecs();
    // The named loaders, because the typed one sniffs the content and would hand these bytes to any other codec.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const SurfacePtr surface(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    // The named loaders leave the stream open, so it is closed here whether or not they succeeded.
    SDL_RWclose(stream);
    return fromSurface(surface.get());
}

std::optional<Image> Image::load(std::string_view path) {
    const std::optional<Bytes> file = FileUtils::shared().read(path);
    std::optional<Image> image = file ? decode(*file) : std::nullopt;
    if (!image) {
        log("Cannot load the picture %s: %s", std::string(path).c_str(),
            file ? "it is damaged, too large, or neither PNG nor JPEG" : "no such file");
    }
    return image;
}

std::optional<Image> Image::fromSurface(SDL_Surface* surface) {
    if (!surface || !isSaneSize(surface->w, surface->h)) return std::nullopt;
    // RGBA32 means the byte order R, G, B, A on little and big endian machines alike.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Image image = blank(rgba->w, rgba->h);
    const size_t row = rowBytes(image.width);
    // Copied by rows because the surface's pitch may be larger than the bytes its pixels take.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.pixels[y * row], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    startCodecs();
    // PNG stores colours that are not multiplied by alpha, so a copy is converted and this image
    // stays as it is. The surface borrows the copy's pixels, which is why the copy is declared
    // first and destroyed last.
    Image straight = *this;
    straight.unpremultiply();
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.pixels.data(), width, height, 32,
                                                                width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    log("Cannot save the picture %s: %s", path.c_str(), SDL_GetError());
    return false;
}

Color4B Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint8_t* pixel = &pixels[y * rowBytes(width) + rowBytes(x)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Image Image::scaled(int newWidth, int newHeight) const {
    Image source = *this;
    // Premultiplied colours let transparent pixels add nothing to a mean; otherwise their hidden
    // colour would bleed into the edges.
    source.premultiply();
    Image result = empty() ? Image() : blank(newWidth, newHeight);
    result.premultiplied = true;
    // Gives the half-open range of old pixels under a new one. From 5 to 2 the ranges are 0 to 2
    // and 2 to 5. When enlarging from 2 to 4, index 0 would give 0 to 0, and the max widens it to
    // 0 to 1 so that no range is empty.
    const auto covered = [](int index, int from, int to) {
        return std::pair(index * from / to, std::max((index + 1) * from / to, index * from / to + 1));
    };
    uint8_t* next = result.pixels.data();
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const auto [left, right] = covered(x, width, newWidth);
            const auto [top, bottom] = covered(y, height, newHeight);
            for (const uint8_t channel : meanColor(source, left, top, right, bottom)) *next++ = channel;
        }
    }
    return result;
}

// The bytes are copied as they are, so both images should have their alpha in the same form, and
// `source` must not be this image, since memcpy does not allow overlap. With x = -3 and a source
// 10 wide, columns 0 to 6 are written from source columns 3 to 9.
void Image::paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::memcpy(&pixels[row * rowBytes(width) + rowBytes(left)],
                    &source.pixels[(row - y) * rowBytes(source.width) + rowBytes(left - x)], rowBytes(right - left));
    }
}

void Image::premultiply() {
    if (std::exchange(premultiplied, true)) return;
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
    // plain division gives 100.
    convertChannels(pixels, [](unsigned channel, unsigned alpha) { return (channel * alpha + 127) / 255; });
}

void Image::unpremultiply() {
    if (!std::exchange(premultiplied, false)) return;
    // Half of alpha is added for rounding: 101 at alpha 128 gives 25819 / 128 = 201. The colour at
    // alpha 0 is lost and stays 0, and a channel larger than its alpha is capped at 255.
    convertChannels(pixels, [](unsigned channel, unsigned alpha) {
        return alpha == 0 ? 0 : std::min(255u, (channel * 255 + alpha / 2) / alpha);
    });
}

void Image::flipVertically() {
    const size_t row = rowBytes(width);
    // The middle row of an odd height stays where it is.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* top = &pixels[y * row];
        std::swap_ranges(top, top + row, &pixels[(height - 1 - y) * row]);
    }
}

}  // namespace engine
