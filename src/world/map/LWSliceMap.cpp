/*
 * Swaps a background square's picture in and out, keeping texture, loader state and visibility in
 * step.
 */
#include "world/map/LWSliceMap.h"

#include "engine/render/TextureCache.h"

LWSliceMap::LWSliceMap() {
    setAnchorPoint({});
    setVisible(false);
}

bool LWSliceMap::load() {
    engine::Texture* picture = engine::TextureCache::shared().textureForKey(path_);
    if (picture) show(picture);
    return picture != nullptr;
}

void LWSliceMap::show(engine::Texture* picture) {
    // Smoothing would leave seams between the slices.
    if (picture) picture->setSmooth(false);
    setWholeTexture(picture);
    // A null picture resets the state, so the tile map can request the slice again.
    setLoaderState(picture ? State::kLoaded : State::kUnloaded);
    setVisible(true);
}

void LWSliceMap::unload() {
    show(nullptr);
    setVisible(false);
}
