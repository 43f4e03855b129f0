/*
 * Treats a shape as a bounding box plus a function for the signed distance from a point to the
 * edge. The combining methods wrap those functions in new ones, so a complex outline is a nest of
 * calls that runs once for each pixel looked at. Canvas::fill turns the distance at a pixel's
 * centre into coverage and blends the paint over what is already there, so later fills lie on top.
 * Output saves the results below its folder and throws when a file can't be written.
 */
#include "Canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/io/DiskFile.h"

namespace art {
namespace {

constexpr int kJpegQuality = 88;

Rect inflated(const Rect& rect, float amount) {
    return {rect.x - amount, rect.y - amount, rect.width + 2 * amount, rect.height + 2 * amount};
}

Rect around(Point center, float radiusX, float radiusY) {
    return {center.x - radiusX, center.y - radiusY, 2 * radiusX, 2 * radiusY};
}

Rect united(const Rect& a, const Rect& b) {
    const Point low(std::min(a.x, b.x), std::min(a.y, b.y));
    return {low.x, low.y, std::max(a.maxX(), b.maxX()) - low.x, std::max(a.maxY(), b.maxY()) - low.y};
}

// The surface borrows the image's pixels, so the image has to outlive it; freeing the surface
// leaves them alone.
bool saveJpeg(const engine::Image& image, const std::string& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SaveJPG(surface, path.c_str(), kJpegQuality) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

// Lowering every distance moves the zero line outwards: a point 3 outside reads -1 once the shape
// is grown by 4. The lambda holds its own copy of the function, so the source shape may be a
// temporary.
Shape Shape::grown(float amount) const {
    return {inflated(bounds, amount), [inner = distance, amount](Point at) { return inner(at) - amount; }};
}

// With a width of 3, a point 1 inside gives max(-1, -2) = -1 and stays, while one 5 inside gives
// max(-5, 2) = 2 and drops out.
Shape Shape::rim(float width) const {
    return without(grown(-width));
}

// A point is inside when both distances are negative, hence the larger one. This shape's bounds
// are kept, and so is the span of a fading paint.
Shape Shape::within(const Shape& other) const {
    return {bounds, [a = distance, b = other.distance](Point at) { return std::max(a(at), b(at)); }};
}

Shape Shape::without(const Shape& other) const {
    return {bounds, [a = distance, b = other.distance](Point at) { return std::max(a(at), -b(at)); }};
}

// Where the distances differ by `blend` or more this is a plain minimum. Where they are equal it
// dips by blend / 4, the same amount that the bounds grow by. `blend` must be above zero because
// it divides.
Shape Shape::joined(const Shape& other, float blend) const {
    return {inflated(united(bounds, other.bounds), blend / 4), [a = distance, b = other.distance, blend](Point at) {
                const float first = a(at);
                const float second = b(at);
                const float overlap = std::max(blend - std::abs(first - second), 0.0f) / blend;
                return std::min(first, second) - overlap * overlap * blend / 4;
            }};
}

Shape circle(Point center, float radius) {
    return {around(center, radius, radius), [=](Point at) { return at.distanceTo(center) - radius; }};
}

// An estimate scaled to pixels: with radii 10 and 5, a point 12 to the right gives 1.2 * 0.2 /
// 0.12 = 2. At the very centre the slope is zero, so the smaller radius stands in for the
// division.
Shape ellipse(Point center, float radiusX, float radiusY) {
    return {around(center, radiusX, radiusY), [=](Point at) {
                const Point scaled((at.x - center.x) / radiusX, (at.y - center.y) / radiusY);
                const float slope = Point(scaled.x / radiusX, scaled.y / radiusY).length();
                return slope > 0 ? scaled.length() * (scaled.length() - 1) / slope : -std::min(radiusX, radiusY);
            }};
}

// Measures to a box smaller by the corner radius on each side, then takes the radius off again,
// which rounds the corners. The radius should not exceed half the shorter side.
Shape box(const Rect& rect, float cornerRadius) {
    return {rect, [=](Point at) {
                const float x = std::abs(at.x - rect.center().x) - rect.width / 2 + cornerRadius;
                const float y = std::abs(at.y - rect.center().y) - rect.height / 2 + cornerRadius;
                return Point(std::max(x, 0.0f), std::max(y, 0.0f)).length() + std::min(std::max(x, y), 0.0f) -
                       cornerRadius;
            }};
}

// The sum is 1 on the edge; dividing by its slope gives pixels, so radii of 3 and 4 put the centre
// at -2.4.
Shape diamond(Point center, float radiusX, float radiusY) {
    return {around(center, radiusX, radiusY), [=](Point at) {
                const float reach = std::abs(at.x - center.x) / radiusX + std::abs(at.y - center.y) / radiusY;
                return (reach - 1) / Point(1 / radiusX, 1 / radiusY).length();
            }};
}

// `share` is how far along the line the nearest point lies; clamping it to the ends makes them
// round. The two ends must differ, or the division is by zero.
Shape stick(Point from, Point to, float width) {
    return {inflated(united({from, {}}, {to, {}}), width / 2), [=](Point at) {
                const Point along = to - from;
                const Point offset = at - from;
                const float share = (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y);
                return (offset - along * std::clamp(share, 0.0f, 1.0f)).length() - width / 2;
            }};
}

Canvas::Canvas(int width, int height) : image_(engine::Image::blank(width, height)) {
    // Blending a colour over clear pixels leaves it already multiplied by its alpha.
    image_.premultiplied = true;
}

Canvas& Canvas::fill(const Shape& shape, Paint paint, float opacity, float softness) {
    const Rect whole(0, 0, static_cast<float>(image_.width), static_cast<float>(image_.height));
    // The margin takes in the soft edge and the rounding down of the casts; the clipping keeps the
    // pixel index inside the image.
    const Rect area = inflated(shape.bounds, softness + 1).intersection(whole);
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.maxY()); ++y) {
        const float row = static_cast<float>(y) + 0.5f;
        // Measured on the shape's own bounds rather than the clipped area, so a shape that runs
        // off the canvas keeps its fade.
        const float down = std::clamp((row - shape.bounds.y) / shape.bounds.height, 0.0f, 1.0f);
        const auto channel = [&](int shift) {
            return std::lerp(static_cast<float>(paint.top >> shift & 0xFF),
                             static_cast<float>(paint.bottom >> shift & 0xFF), down);
        };
        const float color[] = {channel(16), channel(8), channel(0), 255};
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.maxX()); ++x) {
            const float distance = shape.distance({static_cast<float>(x) + 0.5f, row});
            // Half covered on the edge itself: with a softness of 4, a point 1 outside gets 0.25
            // and one 2 outside gets nothing. Softness must be above zero.
            const float cover = std::clamp(0.5f - distance / softness, 0.0f, 1.0f) * opacity;
            if (cover <= 0) continue;
            uint8_t* pixel = &image_.pixels[static_cast<size_t>(y * image_.width + x) * engine::Image::kBytesPerPixel];
            for (int i = 0; i < 4; ++i)
                pixel[i] = static_cast<uint8_t>(pixel[i] + (color[i] - pixel[i]) * cover + 0.5f);
        }
    }
    return *this;
}

// The line is a larger copy painted underneath, so it lies outside the shape's edge.
Canvas& Canvas::outlined(const Shape& shape, Paint paint, uint32_t line, float lineWidth) {
    return fill(shape.grown(lineWidth), line).fill(shape, paint);
}

// The state wraps at 32 bits. Its upper 24 bits fit a float exactly, which keeps the share below
// 1.
float Dice::between(float low, float high) {
    state_ = state_ * 1664525 + 1013904223;
    return std::lerp(low, high, static_cast<float>(state_ >> 8) / (1 << 24));
}

void Output::write(const std::string& name, std::string_view content) const {
    if (!engine::writeFileAtomically(prepare(name), engine::asBytes(content)))
        throw std::runtime_error("cannot write " + name);
}

void Output::write(const std::string& name, const engine::Image& image) const {
    const bool saved = name.ends_with(".jpg") ? saveJpeg(image, prepare(name)) : image.savePng(prepare(name));
    if (!saved) throw std::runtime_error("cannot write " + name);
}

// `name` must be relative, since an absolute path would replace the folder. Folders that already
// exist are no error.
std::string Output::prepare(const std::string& name) const {
    const std::filesystem::path path = std::filesystem::path(folder_) / name;
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}

}  // namespace art
