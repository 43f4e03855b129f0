#pragma once

#include <deque>
#include <map>
#include <string>

#include "toolkit/core/CCGUIObjectZeroInit.h"
#include "toolkit/image/ImageTexture.h"

namespace CCGUI {

struct Scale9SpriteNode {
    engine::RefPtr<engine::Scale9Sprite> sprite;
    bool inUse = false;
};

/// Pools of scale-9 sprites, one for each sprite name.
class ImageCacheManager : public CCGUISingleton<ImageCacheManager> {
public:
    /// A free sprite of the picture's pool, which grows when it has none. Null for null.
    engine::Scale9Sprite* createScale9Sprite(const ImageTexture* image);
    /// Doubles the pool and hands out the first new sprite; null when there is no pool.
    engine::Scale9Sprite* resize(const ImageTexture* image);
    /// Takes the sprite from its parent and back into its pool.
    void destroyScale9Sprite(engine::Scale9Sprite* sprite);

    /// Gives the sprite its plain look back.
    static void recover(Scale9SpriteNode& entry, bool inUse, bool visible);

private:
    using Pool = std::deque<Scale9SpriteNode>;

    static engine::Scale9Sprite* grow(Pool& pool, const ImageTexture& image, size_t count);

    std::map<std::string, Pool> pools_;
};

}  // namespace CCGUI
