/*
 * Draws the skins, icons and backdrop of the interface in code and writes them out as one sheet,
 * its frame list and a separate JPEG. Each small picture is painted on a canvas of its own, and
 * controls with two states get both stacked in one picture. writeInterface packs the pictures in
 * the order of its table and records where each one landed, so the image and the frame list always
 * come from the same pass.
 */
#include <vector>

#include "Art.h"
#include "Sheet.h"
#include "engine/core/Log.h"

namespace art {
namespace {

constexpr uint32_t kGold = 0xE3B964;
constexpr uint32_t kInk = 0x10172A;
constexpr uint32_t kSteel = 0x4A5A80;

/// The normal state above the other.
template <class Painter>
engine::Image twoStates(int width, int height, Painter paint) {
    engine::Image both = Canvas(width, 2 * height).image();
    // The painter runs once for each state on a fresh canvas; the second result goes `height`
    // pixels down, so a 64 by 44 button becomes 64 by 88.
    for (const bool second : {false, true}) {
        Canvas state(width, height);
        paint(state, second);
        both.paste(state.image(), 0, second ? height : 0);
    }
    return both;
}

engine::Image panel() {
    // The one-pixel margin leaves room for the smoothed edge.
    const Shape plate = box({1, 1, 62, 62}, 14);
    return Canvas(64, 64).fill(plate, 0x1A2440).fill(plate.rim(2), kGold, 0.85f).image();
}

engine::Image inset(int side) {
    const Shape well = box({1, 1, static_cast<float>(side - 2), static_cast<float>(side - 2)}, 8);
    return Canvas(side, side).fill(well, kInk, 0.9f).fill(well.rim(1.5f), kSteel).image();
}

void button(Canvas& canvas, bool pressed) {
    // The line adds 1.5 round the box, so the button spans 1 to 63 across and 1 to 43 down, inside
    // its 64 by 44 canvas.
    canvas.outlined(box({2.5f, 2.5f, 59, 39}, 10), pressed ? Paint(0x8A5A1C, 0xB07A2A) : Paint(0xD99B3C, 0xA5661E),
                    0xF4DB9C);
}

void tab(Canvas& canvas, bool selected) {
    canvas.outlined(box({2.5f, 2.5f, 59, 35}, 8), selected ? Paint(0x4668B0, 0x2F4A85) : Paint(0x222E50),
                    selected ? kGold : kSteel);
}

void checkBox(Canvas& canvas, bool selected) {
    canvas.outlined(box({3, 3, 22, 22}, 5), kInk, selected ? kGold : kSteel);
    // Both strokes share the point (12.5, 19), where their round ends close the corner of the
    // tick.
    if (selected) canvas.fill(stick({8, 14}, {12.5f, 19}, 3.2f), kGold).fill(stick({12.5f, 19}, {20, 9}, 3.2f), kGold);
}

void radioButton(Canvas& canvas, bool selected) {
    // With its line the circle ends at x = 26; the rest of the 130-pixel width stays clear.
    canvas.outlined(circle({14, 16}, 10.5f), kInk, selected ? kGold : kSteel);
    if (selected) canvas.fill(circle({14, 16}, 6), kGold);
}

void knob(Canvas& canvas, bool pressed) {
    canvas.outlined(circle({28, 28}, 25), pressed ? Paint(0xFFE7AC, kGold) : Paint(kGold, 0xA5661E), 0xF4DB9C);
}

// The blend of 4 softens the shoulders between neck and body. The liquid is a smaller circle cut
// off above y = 25, but its fade still runs over the whole circle from y = 19, so the surface
// starts about a quarter of the way into the colours.
engine::Image potion() {
    const Shape flask = circle({24, 30}, 13).joined(box({19, 8, 10, 14}, 2), 4);
    return Canvas(48, 48)
        .outlined(flask, 0xBFD8EE, kInk)
        .fill(circle({24, 30}, 11).within(box({0, 25, 48, 23})), {0xF2555A, 0xB01E3C})
        .outlined(box({18, 4, 12, 6}, 2), 0xA9713A, kInk)
        .fill(circle({19, 31}, 2.5f), 0xFFFFFF, 0.7f)
        .image();
}

engine::Image gem() {
    return Canvas(48, 48)
        .outlined(diamond({24, 24}, 15, 19), {0x7FE3FF, 0x1F6FE0}, kInk)
        .fill(diamond({24, 20}, 6, 9), 0xFFFFFF, 0.45f)
        .image();
}

engine::Image coin() {
    return Canvas(48, 48)
        .outlined(circle({24, 24}, 17), {0xFFE07A, 0xD4931F}, kInk)
        .fill(circle({24, 24}, 13).rim(1.5f), 0xA5661E)
        .fill(box({20, 20, 8, 8}, 1), 0x7A4A12)
        .image();
}

// A shape made by hand: the distance is taken straight up or down to the ridge and is negative
// below it. The two sines add up to at most 1.45, so bounds starting 2 * height above the level
// hold every crest: for 560 and 42 they start at 476, and the ridge stays below 499.
void hills(Canvas& canvas, float level, float height, float phase, Paint paint) {
    const auto ridge = [=](Point at) {
        return level + height * (std::sin(at.x / 190 + phase) + 0.45f * std::sin(at.x / 71 + 2 * phase)) - at.y;
    };
    canvas.fill({{0, level - 2 * height, 1280, 800 - level + 2 * height}, ridge}, paint, 1, 1.5f);
}

engine::Image dusk() {
    Canvas canvas(1280, 800);
    // The box reaches past the canvas so that its smoothed edge falls outside the picture.
    canvas.fill(box({-2, -2, 1284, 804}), {0x0D1738, 0x6A5A96})
        .fill(ellipse({640, 760}, 900, 230), 0xF2A65A, 0.75f, 340);
    Dice dice(7);
    for (int i = 0; i < 140; ++i) {
        // Braces fix the order of the two draws, x before y, so the stars land in the same places
        // with any compiler.
        const Point at{dice.between(0, 1280), dice.between(0, 420)};
        const float radius = dice.between(0.6f, 1.6f);
        // Stars fade towards the horizon, from 0.9 at the top to about 0.09 at y = 420, which
        // keeps the opacity above zero.
        canvas.fill(circle(at, radius), 0xFFFFFF, 0.9f - at.y / 520);
    }
    // The halo's soft edge reaches 55 past its radius, so the glow ends 125 pixels from the moon's
    // centre.
    canvas.fill(circle({1010, 190}, 70), 0xFFF3C8, 0.22f, 110).fill(circle({1010, 190}, 44), {0xFFF8DC, 0xF1DFA8});
    // Painted from the farthest to the nearest, as each range covers the foot of the one behind.
    hills(canvas, 560, 42, 0.6f, {0x45406F, 0x3A3864});
    hills(canvas, 635, 34, 2.4f, {0x2A2F55, 0x1F2647});
    hills(canvas, 720, 24, 4.5f, {0x161E3A, 0x0E1529});
    return canvas.image();
}

}  // namespace

void writeInterface(const Output& output) {
    const std::pair<const char*, engine::Image> pictures[] = {
        {"pad",
         Canvas(180, 180).fill(circle({90, 90}, 88), kInk, 0.6f).fill(circle({90, 90}, 88).rim(3), kSteel).image()},
        {"knob", twoStates(56, 56, knob)},
        {"button", twoStates(64, 44, button)},
        {"tab", twoStates(64, 40, tab)},
        {"check", twoStates(28, 28, checkBox)},
        {"radio", twoStates(130, 32, radioButton)},
        {"panel", panel()},
        {"slot", inset(64)},
        {"field", inset(32)},
        {"shade", Canvas(64, 64).fill(box({0, 0, 64, 64}, 10), 0x000000, 0.65f).image()},
        {"bar", Canvas(24, 18).fill(box({0, 0, 24, 18}, 7), {0x7BDC7B, 0x2F9A4E}).image()},
        {"marker", Canvas(44, 28).fill(ellipse({22, 14}, 20, 12).rim(3), 0xFFF3C8).image()},
        {"potion", potion()},
        {"gem", gem()},
        {"coin", coin()}};

    Sheet sheet(512, 512);
    std::string frames;
    // The sheet fills rows in this order, so moving an entry may change the layout. `%g` prints
    // whole numbers without decimals: the first frame reads {{2,2},{180,180}}.
    for (const auto& [name, picture] : pictures) {
        const Rect place = sheet.add(picture);
        frames +=
            engine::format("<key>ui/%s.png</key><dict><key>frame</key><string>{{%g,%g},{%g,%g}}</string></dict>\n",
                           name, place.x, place.y, place.width, place.height);
    }
    output.write("ui/sheet.png", sheet.image());
    output.write("ui/sheet.plist",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n" +
                     frames + "</dict></dict></plist>\n");
    output.write("ui/dusk.jpg", dusk());
}

}  // namespace art
