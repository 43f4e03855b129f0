/*
 * Turns a GIF held in memory into a list of full-screen images. giflib pulls its bytes from a
 * cursor through a read callback, while the composer walks the records in file order. Each picture
 * is painted onto one canvas that lives through the whole run, and a copy of that canvas is what
 * gets stored. Control data read from an extension has to come before the picture it describes. A
 * failure at any record discards the pictures already read.
 */
#include "toolkit/image/GifDecoder.h"

#include <gif_lib.h>

#include <cstring>
#include <memory>

#include "engine/core/ByteCursor.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr size_t kMostUnpackedBytes = 128 << 20;
/// Each picture becomes a texture, however small it is.
constexpr size_t kMostPictures = 4096;

struct RowPass {
    int first = 0;
    int step = 1;
};

/// giflib's way into the bytes: all that it asks for, or nothing.
int READ(GifFileType* gif, GifByteType* buffer, int length) {
    const ByteSpan bytes = static_cast<ByteCursor*>(gif->UserData)->take(static_cast<size_t>(length));
    std::ranges::copy(bytes, buffer);
    return static_cast<int>(bytes.size());
}

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

/// The cursor must outlive the handle.
GifHandle DGifOpenStream(ByteCursor& data, int* error) {
    // giflib keeps the cursor's address as its user data and reads through it on every later call.
    return GifHandle(DGifOpen(&data, READ, error));
}

class GifComposer {
public:
    explicit GifComposer(GifFileType& gif) : gif_(gif), canvas_(Image::blank(gif.SWidth, gif.SHeight)) {}

    std::vector<GifPicture> readAll() {
        for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != TERMINATE_RECORD_TYPE;) {
            if (DGifGetRecordType(&gif_, &record) != GIF_OK) return {};
            if (record == EXTENSION_RECORD_TYPE && !readExtension()) return {};
            if (record == IMAGE_DESC_RECORD_TYPE && !readPicture()) return {};
        }
        // The list is moved out, so a composer is good for one run.
        return std::move(pictures_);
    }

private:
    bool readExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(&gif_, &code, &block) != GIF_OK) return false;
        // The first byte of a giflib block is its length and the data follows it. A control
        // extension without a block is refused.
        if (code == GRAPHICS_EXT_FUNC_CODE &&
            (!block || DGifExtensionToGCB(block[0], block + 1, &control_) != GIF_OK)) {
            return false;
        }
        // The remaining blocks have to be read, even unused, to reach the next record. A null
        // block marks the end.
        while (block) {
            if (DGifGetExtensionNext(&gif_, &block) != GIF_OK) return false;
        }
        return true;
    }

    bool readPicture() {
        // A canvas of 1000 x 1000 takes 4,000,000 bytes, and 134,217,728 / 4,000,000 allows 33
        // pictures. A tiny canvas is held by the picture count instead.
        if (pictures_.size() >= std::min(kMostPictures, kMostUnpackedBytes / canvas_.pixels.size())) return false;
        // The descriptor must be read first: it fills in the frame that readRows works from.
        if (DGifGetImageDesc(&gif_) != GIF_OK || !readRows()) return false;
        // The delay is in hundredths of a second, so 25 becomes 0.25. The copy is taken before any
        // clearing, which affects only what the next picture is painted on.
        pictures_.push_back({canvas_, static_cast<float>(control_.DelayTime) / 100});
        if (control_.DisposalMode != DISPOSE_DO_NOT && control_.DisposalMode != DISPOSE_PREVIOUS) {
            std::ranges::fill(canvas_.pixels, 0);
        }
        return true;
    }

    bool readRows() {
        const GifImageDesc& frame = gif_.Image;
        if (frame.Width == 0 || frame.Height == 0) return skipRows();
        // A picture's own palette goes before the one of the screen.
        const ColorMapObject* palette = frame.ColorMap ? frame.ColorMap : gif_.SColorMap;
        if (!palette || !Image::isSaneSize(frame.Width, frame.Height)) return false;
        // Interlaced rows come in four passes. With a height of 10 the order is 0, 8, then 4, then
        // 2, 6, then 1, 3, 5, 7, 9. Otherwise one default pass takes every row in turn.
        const auto passes =
            frame.Interlace ? std::vector<RowPass>{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : std::vector<RowPass>(1);
        std::vector<GifPixelType> row(static_cast<size_t>(frame.Width));
        for (const RowPass& pass : passes) {
            for (int y = pass.first; y < frame.Height; y += pass.step) {
                if (DGifGetLine(&gif_, row.data(), frame.Width) != GIF_OK) return false;
                paintRow(row, frame.Left, frame.Top + y, *palette);
            }
        }
        return true;
    }

    /// A picture without area draws nothing, but its data still stands before the next record.
    bool skipRows() {
        int codeSize = 0;
        GifByteType* block = nullptr;
        if (DGifGetCode(&gif_, &codeSize, &block) != GIF_OK) return false;
        while (block) {
            if (DGifGetCodeNext(&gif_, &block) != GIF_OK) return false;
        }
        return true;
    }

    void paintRow(const std::vector<GifPixelType>& row, int left, int y, const ColorMapObject& palette) {
        if (y >= canvas_.height) return;
        // With a canvas 100 wide, a row of 20 at left 90 is painted from x = 90 to 99 and its last
        // 10 pixels are dropped.
        for (int x = left; x < std::min(left + static_cast<int>(row.size()), canvas_.width); ++x) {
            const int index = row[static_cast<size_t>(x - left)];
            // Skipping a pixel leaves what earlier pictures painted there. giflib marks the lack
            // of a transparent colour with -1, which no index equals.
            if (index == control_.TransparentColor || index >= palette.ColorCount) continue;
            const GifColorType& entry = palette.Colors[index];
            const Color4B color(entry.Red, entry.Green, entry.Blue, kOpaque);
            std::memcpy(&canvas_.pixels[static_cast<size_t>(y * canvas_.width + x) * sizeof color], &color,
                        sizeof color);
        }
    }

    GifFileType& gif_;
    Image canvas_;
    /// Until the file says otherwise, index 0 is transparent.
    GraphicsControlBlock control_ = {};
    std::vector<GifPicture> pictures_;
};

}  // namespace

std::vector<GifPicture> decodeGif(ByteSpan file, int longestSide) {
    ByteCursor data(file);
    int error = 0;
    const GifHandle gif = DGifOpenStream(data, &error);
    // The screen size is checked before the composer allocates a canvas from it.
    if (!gif || !Image::isSaneSize(gif->SWidth, gif->SHeight) || std::max(gif->SWidth, gif->SHeight) > longestSide)
        return {};
    return GifComposer(*gif).readAll();
}

}  // namespace CCGUI
