#pragma once

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture inside a texture.
struct TextureRegion {
    /// All of the texture, which may be null.
    static TextureRegion whole(Texture* texture);

    bool isDrawable() const { return texture && texture->glName() && rect.width > 0 && rect.height > 0; }

    /// The texture coordinate of a place in the picture, (0, 0) being its lower left and (1, 1) its upper right.
    Point texCoord(Point fraction) const;
    /// A part of the picture, in the same fractions, stretched over `destination`.
    Quad quad(const Rect& destination, Color4B color, const Rect& part = {0, 0, 1, 1}) const;

    RefPtr<Texture> texture;
    /// In pixels from the texture's top left. Width and height are the picture's own, also when it is rotated.
    Rect rect = {};
    /// Stored turned a quarter clockwise.
    bool rotated = false;
};

}  // namespace engine
