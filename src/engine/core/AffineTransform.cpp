/*
 * Maps rectangles through affine transforms, and chains and inverts the transforms.
 */
#include "engine/core/AffineTransform.h"

#include <algorithm>
#include <limits>

namespace engine {

// Maps one corner and the two sides as vectors; negative parts move the corner, absolute parts add
// up to the extent. With a = d = 0, b = 1, c = -1, a 2 by 1 rectangle at the origin becomes {-1,
// 0, 1, 2}.
Rect AffineTransform::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin());
    const Point across(a * rect.width, b * rect.width);
    const Point up(c * rect.height, d * rect.height);
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

AffineTransform AffineTransform::then(const AffineTransform& other) const {
    // This transform's offset must itself pass through the other one.
    const Point origin = other.apply(Point(tx, ty));
    return {a * other.a + b * other.c,
            a * other.b + b * other.d,
            c * other.a + d * other.c,
            c * other.b + d * other.d,
            origin.x,
            origin.y};
}

AffineTransform AffineTransform::inverse() const {
    const float determinant = a * d - b * c;
    const float k = determinant != 0 ? 1 / determinant : std::numeric_limits<float>::quiet_NaN();
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
