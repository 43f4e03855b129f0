/*
 * Shares textures by the full path of their picture. Immediate and background loads both end in
 * the same storing step, which checks the size, creates the texture and tells the manager, if one
 * is set. Background requests gather their callbacks under the path until a timer on the scheduler
 * picks up the loaded image. Removals go through one method as well, so the manager's records
 * follow the map.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr char kDeliveryTimer[] = "deliver";

std::string textureKey(std::string_view path) {
    return FileUtils::shared().fullPath(path);
}

}  // namespace

TextureCache& TextureCache::shared() {
    return immortal<TextureCache>();
}

Texture* TextureCache::addImage(std::string_view path) {
    if (Texture* cached = textureForKey(path)) return cached;
    const std::string key = textureKey(path);
    return store(key, ImageLoader::loadNow(key));
}

void TextureCache::addImageAsync(std::string_view path, const Trackable* owner, Callback callback) {
    OwnedCallback<Texture*> answer(owner ? owner : this, std::move(callback));
    if (Texture* cached = textureForKey(path)) return answer(cached);

    const auto [entry, isFirst] = waiting_.try_emplace(textureKey(path));
    entry->second.push_back(std::move(answer));
    // Later requests for a path still being loaded just join its list, so it is loaded once.
    if (isFirst) loader_.request(entry->first);
    Scheduler::shared().scheduleTimer(this, kDeliveryTimer, [this](float) { deliverLoaded(); });
}

Texture* TextureCache::textureForKey(std::string_view path) const {
    const auto found = textures_.find(textureKey(path));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(std::string_view path) {
    const std::string key = textureKey(path);
    // The manager hears only of keys that were really in the map.
    if (textures_.erase(key) && manager_) manager_->unrecord(key);
}

void TextureCache::removeTexture(const Texture* texture) {
    removeIf([texture](const Texture* cached) { return cached == texture; });
}

void TextureCache::removeUnusedTextures() {
    removeIf([](const Texture* cached) { return cached->retainCount() == 1; });
}

void TextureCache::removeAllTextures() {
    removeIf([](const Texture*) { return true; });
}

void TextureCache::reset() {
    loader_.stop();
    waiting_.clear();
    removeAllTextures();
    // Cleared last, because removing the textures still reports their keys to the manager.
    manager_ = nullptr;
}

void TextureCache::setTextureManager(ITextureManager* manager) {
    manager_ = manager;
    if (!manager) return;
    // Catches the manager up on textures cached before it was set.
    for (const auto& [key, texture] : textures_) manager->record(key, texture->byteSize());
}

Texture* TextureCache::store(const std::string& key, std::optional<Image> image) {
    if (!image) return nullptr;
    if (std::max(image->width, image->height) > Texture::longestSide()) {
        log("Cannot load the picture %s: it is larger than the largest texture", key.c_str());
        return nullptr;
    }
    // The source keeps the path rather than the pixels, and reads the file again after a lost
    // context.
    Texture* texture = Texture::create(std::move(*image), [key] { return ImageLoader::loadNow(key); });
    if (!texture) return nullptr;
    textures_[key] = texture;
    if (manager_) manager_->record(key, texture->byteSize());
    return texture;
}

/// One picture a frame, so that uploads never add up to a stall.
void TextureCache::deliverLoaded() {
    std::optional<ImageLoader::Result> loaded = loader_.takeResult();
    if (!loaded) return;
    // Taking the list out of the map first lets a callback request pictures without disturbing the
    // loop below.
    const auto callbacks = waiting_.extract(loaded->path);
    // Stopped before the callbacks run, so that a request made by one of them can start the timer
    // again.
    if (waiting_.empty()) Scheduler::shared().unscheduleTimer(this, kDeliveryTimer);

    // An immediate load may have stored this path meanwhile; its texture then wins. The reference
    // held here keeps the texture alive even if a callback removes it from the cache.
    RefPtr<Texture> texture = textureForKey(loaded->path);
    if (!texture) texture = store(loaded->path, std::move(loaded->image));
    for (const auto& callback : callbacks.mapped()) callback(texture);
}

void TextureCache::removeIf(const std::function<bool(const Texture*)>& matches) {
    // Keys are collected first, since erasing inside the loop would invalidate its iterator.
    std::vector<std::string> keys;
    for (const auto& [key, texture] : textures_) {
        if (matches(texture)) keys.push_back(key);
    }
    for (const std::string& key : keys) removeTextureForKey(key);
}

}  // namespace engine
