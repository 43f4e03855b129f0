#include "framework/lw/texture/LWTextureManager.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "framework/lw/animation/data/LWAnimationCache.h"
#include "framework/lw/base/util/LWTickMrg.h"

namespace {

constexpr int kTicksBetweenBudgetChecks = 600;

}  // namespace

LWTextureManager::LWTextureManager() {
    LWTickMrg::getInstancePtr()->registerTick(this);
}

void LWTextureManager::record(const std::string& key, int size) {
    checkDestory(key);
    if (sizes_.emplace(key, size).second) totalSize_ += size;
}

void LWTextureManager::unrecord(const std::string& key) {
    if (const auto entry = sizes_.extract(key)) totalSize_ -= entry.mapped();
}

int LWTextureManager::getTotalSize() const {
    return engine::truncate(static_cast<double>(totalSize_));
}

void LWTextureManager::destory() {
    ticksSinceCheck_ = 0;
    int64_t room = kBudget - totalSize_;
    if (room >= 0) return;
    for (const auto& [key, size] : sizes_) {
        const engine::Texture* texture = engine::TextureCache::shared().textureForKey(key);
        if (!texture || texture->retainCount() != 1) continue;
        chosen_.push_back(key);
        room += size;
        if (room > 0) return;
    }
}

bool LWTextureManager::checkDestory(const std::string& key) {
    const auto found = std::ranges::find(chosen_, key);
    if (found == chosen_.end()) return false;
    chosen_.erase(found);
    return true;
}

void LWTextureManager::tick(int) {
    if (++ticksSinceCheck_ > kTicksBetweenBudgetChecks) {
        LWAnimationCache::sharedAnimationCache()->removeUnusedTextures();
        destory();
    }
    if (chosen_.empty()) return;
    engine::TextureCache::shared().removeTextureForKey(chosen_.back());
    chosen_.pop_back();
}
