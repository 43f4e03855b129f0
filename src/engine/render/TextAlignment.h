#pragma once

#include <cstdint>

namespace engine {

enum TextAlignment : int32_t { kTextAlignmentLeft, kTextAlignmentCenter, kTextAlignmentRight };

enum VerticalTextAlignment : int32_t {
    kVerticalTextAlignmentTop,
    kVerticalTextAlignmentCenter,
    kVerticalTextAlignmentBottom
};

/// The share of the spare room that lies left of, or above, text of either alignment.
constexpr float leadingShare(int32_t alignment) {
    return alignment == kTextAlignmentCenter ? 0.5f : alignment == kTextAlignmentRight ? 1.0f : 0.0f;
}

}  // namespace engine
