#pragma once

#include <vector>

#include "engine/render/Image.h"

namespace CCGUI {

struct GifPicture {
    /// The whole screen as it looks at this moment, not premultiplied.
    engine::Image image;
    float delaySeconds = 0;
};

/// Every picture of a GIF file. Empty when the file is damaged, has a side beyond `longestSide`, or would unpack to
/// more than 128 MiB. What lies outside the screen is cut, an index beyond the palette is transparent, and a picture of
/// width or height 0 draws nothing.
std::vector<GifPicture> decodeGif(engine::ByteSpan file, int longestSide);

}  // namespace CCGUI
