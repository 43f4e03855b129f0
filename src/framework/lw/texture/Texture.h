#pragma once

#include <string_view>

#include "engine/render/TextureCache.h"

namespace eng {

/// A front to the engine's texture cache. It registers no textures of its own, so its look-ups find none.
class Texture {
public:
    int addImage(int /*id*/, std::string_view /*key*/) { return 0; }
    void loadConfig(std::string_view /*key*/) {}
    engine::Texture* getTextureForId(int /*id*/) const { return nullptr; }
    engine::Texture* getTextureForKey(std::string_view /*key*/) const { return nullptr; }

    void removeTextureForKey(std::string_view key) { cache().removeTextureForKey(key); }
    void removeTexturePtr(const engine::Texture* texture) { cache().removeTexture(texture); }
    void removeUnuseTextures() { cache().removeUnusedTextures(); }
    void removeAllTextures() { cache().removeAllTextures(); }
    void purgeTexture() { cache().reset(); }

private:
    static engine::TextureCache& cache() { return engine::TextureCache::shared(); }
};

}  // namespace eng
