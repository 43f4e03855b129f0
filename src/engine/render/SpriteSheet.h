#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Geometry.h"

namespace engine {

/// What a sprite sheet's property list says. Reading one touches no GPU and works on any thread.
struct SpriteSheet {
    struct Frame {
        std::string name;
        Rect rect = {};
        bool rotated = false;
        Point offset = {};
        Size originalSize = {};
    };

    /// An XML property list in one of the packers' formats 0 to 3; nothing when it has no "frames".
    static std::optional<SpriteSheet> parse(ByteSpan file);

    /// Relative to the list's folder; empty when the list names none.
    std::string textureName;
    std::vector<Frame> frames;
};

}  // namespace engine
