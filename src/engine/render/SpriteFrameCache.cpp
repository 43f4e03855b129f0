/*
 * Keeps sprite frames by name and fills that map from property lists. A list is read and parsed
 * first, then its picture is fetched through the shared TextureCache, and each new name gets a
 * region of that one texture. The map holds a counted reference to its frames, so a lookup hands
 * out a plain pointer while the map keeps its own share.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::shared() {
    return immortal<SpriteFrameCache>();
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view path) {
    const std::optional<Bytes> file = FileUtils::shared().read(path);
    const std::optional<SpriteSheet> sheet = file ? SpriteSheet::parse(*file) : std::nullopt;
    if (!sheet) {
        log("Cannot load the sprite sheet %s: %s", std::string(path).c_str(), file ? "it is damaged" : "no such file");
        return false;
    }
    Texture* texture = TextureCache::shared().addImage(
        sheet->textureName.empty() ? withExtension(path, ".png") : besideFile(path, sheet->textureName));
    // Leaving here keeps the map as it was when the picture fails.
    if (!texture) return false;
    for (const SpriteSheet::Frame& frame : sheet->frames) {
        if (frames_.contains(frame.name)) continue;
        frames_[frame.name] =
            makeRef<SpriteFrame>(TextureRegion{texture, frame.rect, frame.rotated}, frame.offset, frame.originalSize);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 is the map's own reference.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->retainCount() == 1; });
}

}  // namespace engine
