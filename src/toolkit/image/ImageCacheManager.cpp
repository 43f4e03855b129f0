/*
 * Lends out scale-9 sprites and takes them back for later use. A pool keeps a reference to each of
 * its sprites even while one is lent, and marks it as in use. Borrowers give a sprite back through
 * destroyScale9Sprite, or it stays marked.
 */
#include "toolkit/image/ImageCacheManager.h"

#include <algorithm>

#include "engine/core/Log.h"

using namespace engine;

namespace CCGUI {
namespace {
constexpr size_t kFirstPoolSize = 8;
}

Scale9Sprite* ImageCacheManager::createScale9Sprite(const ImageTexture* image) {
    if (!image) return nullptr;
    Pool& pool = pools_[image->getSpriteName()];
    const auto free = std::ranges::find(pool, false, &Scale9SpriteNode::inUse);
    // The first request makes 8 sprites. When all 8 are in use the pool grows to 16, then to 32.
    if (free == pool.end()) return grow(pool, *image, std::max(pool.size(), kFirstPoolSize));
    recover(*free, true, true);
    // Pictures from files all have the empty name, and so share a pool.
    image->applyTo(*free->sprite);
    return free->sprite;
}

Scale9Sprite* ImageCacheManager::resize(const ImageTexture* image) {
    const auto found = image ? pools_.find(image->getSpriteName()) : pools_.end();
    return found == pools_.end() ? nullptr : grow(found->second, *image, found->second.size());
}

void ImageCacheManager::destroyScale9Sprite(Scale9Sprite* sprite) {
    if (!sprite) return;
    // Removal from the parent could drop the last reference to a sprite that is in no pool.
    const RefPtr keepAlive(sprite);
    sprite->removeFromParent();
    for (auto& [name, pool] : pools_) {
        const auto entry = std::ranges::find(pool, keepAlive, &Scale9SpriteNode::sprite);
        if (entry != pool.end()) return recover(*entry, false, false);
    }
    log("null");
}

void ImageCacheManager::recover(Scale9SpriteNode& entry, bool inUse, bool visible) {
    entry.inUse = inUse;
    entry.sprite->setVisible(visible);
    entry.sprite->setColor(kWhite);
    entry.sprite->setShaderProgram(nullptr);
}

// The count must be at least 1, because the first new entry is handed out. The others stay free.
Scale9Sprite* ImageCacheManager::grow(Pool& pool, const ImageTexture& image, size_t count) {
    const size_t first = pool.size();
    for (size_t i = 0; i < count; ++i) pool.push_back({image.createScale9Sprite()});
    recover(pool[first], true, true);
    return pool[first].sprite;
}

}  // namespace CCGUI
