#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// This transform followed by the other.
    AffineTransform then(const AffineTransform& other) const;
    /// A transform that collapses the plane has no inverse; the result then maps every point to NaN, which lies in no
    /// rectangle.
    AffineTransform inverse() const;

    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;
};

}  // namespace engine
