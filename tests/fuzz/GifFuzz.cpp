/*
 * Decodes bytes as a GIF with a limit on the side length and checks that each picture's pixel
 * buffer matches its width and height.
 */
#include <gif_lib.h>

#include "fuzz/Target.h"
#include "support/TempDir.h"
#include "toolkit/image/GifDecoder.h"

namespace fuzz {
namespace {

void runGif(engine::ByteSpan input) {
    constexpr int kLongestSide = 256;
    for (const CCGUI::GifPicture& picture : CCGUI::decodeGif(input, kLongestSide)) {
        const engine::Image& image = picture.image;
        require(!image.empty() && std::ssize(image.pixels) == image.width * image.height * image.kBytesPerPixel,
                "a picture has all its pixels");
    }
}

/// Two pictures: one that is kept, and an interlaced one with a palette of its own that hangs over the edge.
Seeds gifSeeds() {
    constexpr int kSide = 6;
    GifColorType colors[] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    const ColorMapObject palette{4, 2, false, colors};
    const std::string& path = scratchFile();
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, nullptr);
    EGifPutScreenDesc(gif, kSide, kSide, 2, 0, &palette);
    EGifPutComment(gif, "seed");
    for (const bool isSecond : {false, true}) {
        const GraphicsControlBlock control{isSecond ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT, false, 10, 0};
        GifByteType block[4] = {};
        // A graphics control block applies to the picture that follows it, so it has to be written
        // before the description.
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, EGifGCBToExtension(&control, block), block);
        // The flag serves as a number too: the second picture starts at (1, 1), and with a side of
        // 6 on a screen of 6 it reaches one pixel past the right and bottom edges.
        EGifPutImageDesc(gif, isSecond, isSecond, kSide, kSide, isSecond, isSecond ? &palette : nullptr);
        for (int pixel = 0; pixel < kSide * kSide; ++pixel) EGifPutPixel(gif, pixel % palette.ColorCount);
    }
    // Closing finishes the file, so it must come before reading it back.
    EGifCloseFile(gif, nullptr);
    return {test::readFile(path)};
}

const Target kGifTarget("Gif", runGif, gifSeeds);

}  // namespace
}  // namespace fuzz
