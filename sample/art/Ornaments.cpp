/*
 * Draws digits from straight strokes and a pulsing spark from two crossed diamonds. The digits are
 * packed into a sheet while a text font description is built up beside it, so both share the same
 * places. The spark goes through giflib one pixel at a time, with a single success flag carried
 * through the calls and checked at the end.
 */
#include <gif_lib.h>

#include <array>
#include <stdexcept>

#include "Art.h"
#include "Sheet.h"
#include "engine/core/Log.h"

namespace art {
namespace {

/// The seven strokes of a digit, from the top clockwise and then the middle, and which of them each digit has.
constexpr std::pair<Point, Point> kStrokes[] = {{{5, 5}, {15, 5}},   {{15, 5}, {15, 16}}, {{15, 16}, {15, 27}},
                                                {{5, 27}, {15, 27}}, {{5, 16}, {5, 27}},  {{5, 5}, {5, 16}},
                                                {{5, 16}, {15, 16}}};
constexpr uint8_t kStrokesOfDigit[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Bit i of a digit's mask switches stroke i on. The ten glyphs take 222 pixels with their gaps, so
// they fit in one row of the sheet.
void writeDigits(const Output& output) {
    Sheet sheet(256, 36);
    std::string font = "common lineHeight=32\npage id=0 file=\"digits.png\"\n";
    for (int digit = 0; digit < 10; ++digit) {
        Canvas glyph(20, 32);
        for (size_t i = 0; i < std::size(kStrokes); ++i) {
            if (kStrokesOfDigit[digit] >> i & 1) glyph.fill(stick(kStrokes[i].first, kStrokes[i].second, 4), 0xFFD76A);
        }
        const Rect place = sheet.add(glyph.image());
        font += engine::format("char id=%d x=%g y=%g width=20 height=32 xadvance=18 page=0\n", '0' + digit, place.x,
                               place.y);
    }
    output.write("ui/digits.png", sheet.image());
    output.write("ui/digits.fnt", font);
}

constexpr int kSparkSide = 24;
constexpr int kSparkFrames = 8;

bool putSpark(GifFileType* gif, int frame) {
    // Swings between 11 at frame 2 and 5 at frame 6. Frame 8 would equal frame 0, so the loop
    // closes smoothly.
    const float reach = 8 + 3 * std::sin(2 * engine::kPi * static_cast<float>(frame) / kSparkFrames);
    const Shape spark = diamond({12, 12}, reach, 3).joined(diamond({12, 12}, 3, reach), 2);
    // Each frame shows for 10 hundredths of a second and is cleared before the next; colour 0 is
    // see-through.
    const GraphicsControlBlock control{DISPOSE_BACKGROUND, false, 10, 0};
    std::array<GifByteType, 4> block{};
    EGifGCBToExtension(&control, block.data());
    bool written = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, block.size(), block.data()) &&
                   EGifPutImageDesc(gif, 0, 0, kSparkSide, kSparkSide, false, nullptr);
    for (float y = 0.5f; y < kSparkSide; ++y) {
        // Pixels must go out row by row; 1 is the colour inside the spark, 0 outside.
        for (float x = 0.5f; x < kSparkSide; ++x) written = written && EGifPutPixel(gif, spark.distance({x, y}) < 0);
    }
    return written;
}

void writeSpark(const Output& output) {
    GifColorType colors[] = {{0, 0, 0}, {0xFF, 0xD7, 0x6A}};
    const ColorMapObject palette{2, 1, false, colors};
    GifFileType* gif = EGifOpenFileName(output.prepare("ui/spark.gif").c_str(), false, nullptr);
    // Has to come before the screen description, which writes the header; the frame extensions
    // need the newer GIF version.
    if (gif) EGifSetGifVersion(gif, true);
    bool written = gif && EGifPutScreenDesc(gif, kSparkSide, kSparkSide, 1, 0, &palette);
    for (int frame = 0; frame < kSparkFrames; ++frame) written = written && putSpark(gif, frame);
    // Closing comes first in the test so that the file is released even after a failed write.
    if (!EGifCloseFile(gif, nullptr) || !written) throw std::runtime_error("cannot write ui/spark.gif");
}

}  // namespace

void writeOrnaments(const Output& output) {
    writeDigits(output);
    writeSpark(output);
}

}  // namespace art
