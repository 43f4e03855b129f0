#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

namespace engine {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// Truncates toward zero like a cast, but is defined for every number a script can hand in: values out of range
/// saturate and NaN gives 0.
template <std::integral Integer = int>
constexpr Integer truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

inline float finiteOrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

}  // namespace engine
