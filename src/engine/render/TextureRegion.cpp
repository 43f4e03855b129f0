/*
 * Turns fractions of a picture into texture coordinates: `quad` sends each corner of `part`
 * through `texCoord`, which divides by the texture's pixel size and so must have a texture.
 */
#include "engine/render/TextureRegion.h"

namespace engine {

TextureRegion TextureRegion::whole(Texture* texture) {
    return {texture, Rect({}, texture ? texture->getContentSize() : Size())};
}

Point TextureRegion::texCoord(Point fraction) const {
    // Rows count from the top, hence `1 - fraction.y`. Turned, a 30 by 10 picture covers 10 by 30
    // pixels, and its lower left lands at that area's top left.
    const Point inside = rotated ? Point(fraction.y * rect.height, fraction.x * rect.width)
                                 : Point(fraction.x * rect.width, (1 - fraction.y) * rect.height);
    return {(rect.x + inside.x) / static_cast<float>(texture->getPixelsWide()),
            (rect.y + inside.y) / static_cast<float>(texture->getPixelsHigh())};
}

Quad TextureRegion::quad(const Rect& destination, Color4B color, const Rect& part) const {
    Quad corners = plainQuad(destination, color);
    const Quad fractions = plainQuad(part, color);
    for (size_t i = 0; i < corners.size(); ++i) corners[i].texCoord = texCoord(fractions[i].position);
    return corners;
}

}  // namespace engine
