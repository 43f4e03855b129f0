#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

/// Paints the sample's pictures from shapes. Places are pixels from the top left.
namespace art {

using engine::Point;
using engine::Rect;

struct Shape {
    /// Larger all round, or smaller for a negative amount.
    Shape grown(float amount) const;
    /// A band of that width along the inside of the edge.
    Shape rim(float width) const;
    Shape within(const Shape& other) const;
    Shape without(const Shape& other) const;
    /// The two melted together where they come closer than `blend`.
    Shape joined(const Shape& other, float blend) const;

    Rect bounds;
    /// To the edge; negative inside.
    std::function<float(Point)> distance;
};

Shape circle(Point center, float radius);
Shape ellipse(Point center, float radiusX, float radiusY);
Shape box(const Rect& rect, float cornerRadius = 0);
Shape diamond(Point center, float radiusX, float radiusY);
/// A line with round ends.
Shape stick(Point from, Point to, float width);

/// A colour as 0xRRGGBB, or one that fades into another from the shape's top to its bottom.
struct Paint {
    Paint(uint32_t color) : top(color), bottom(color) {}
    Paint(uint32_t topColor, uint32_t bottomColor) : top(topColor), bottom(bottomColor) {}

    uint32_t top = 0;
    uint32_t bottom = 0;
};

class Canvas {
public:
    Canvas(int width, int height);

    /// `softness` is the width of the edge: 1 only smooths it.
    Canvas& fill(const Shape& shape, Paint paint, float opacity = 1, float softness = 1);
    /// The shape with a line round it.
    Canvas& outlined(const Shape& shape, Paint paint, uint32_t line, float lineWidth = 1.5f);

    const engine::Image& image() const { return image_; }

private:
    engine::Image image_;
};

/// The same numbers on every machine.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed) {}
    float between(float low, float high);

private:
    uint32_t state_ = 0;
};

/// The folder that the files go into. Every failure throws.
class Output {
public:
    explicit Output(std::string folder) : folder_(std::move(folder)) {}

    void write(const std::string& name, std::string_view content) const;
    /// As PNG or JPEG, by the name.
    void write(const std::string& name, const engine::Image& image) const;
    /// The full path, with its folders made.
    std::string prepare(const std::string& name) const;

private:
    std::string folder_;
};

}  // namespace art
