/*
 * Reads animation files, builds animations from them and keeps both under the same key. A direct
 * request is parsed at once; an asynchronous one lies in `pending_` until the timer calls `tick`,
 * which gets the record and lets `answer` hand it to the waiters. The first request starts the
 * timer, and `dispose` stops it when none is left. Records and animations have separate maps, so
 * an animation can be dropped and later built again from its record.
 */
#include "framework/lw/animation/data/LWAnimationCache.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr char kAnimationLoaderTimer[] = "load";

RefPtr<LWAnimationCache>& sharedAnimationCacheSlot() {
    return immortal<RefPtr<LWAnimationCache>>();
}

template <class T>
T* findCached(const std::map<std::string, RefPtr<T>, std::less<>>& cached, const char* key) {
    // The null test comes first, as a string view must not be made from a null pointer. The view
    // also spares building a string for the search.
    const auto found = key ? cached.find(std::string_view(key)) : cached.end();
    return found == cached.end() ? nullptr : found->second.get();
}

LWAnimation* buildAnimation(const AnimationFile& file, Texture* texture) {
    LWAnimation::Frames frames;
    for (const TextureConfig& config : file.frames) {
        const auto frame = makeRef<LWAnimationFrame>(
            SpriteFrame::create(texture, config.rect, config.rotated, config.offset, config.untrimmedSize));
        // `AnimationFile::parse` has checked the index against both the tick list and the frames
        // placed so far. 6 ticks give 0.1 s.
        frame->setDelayTime(static_cast<float>(file.ticks[config.index]) / AnimationFile::kTicksPerSecond);
        // Later frames push earlier ones back: frames A, B and C with the indices 0, 0 and 1 end
        // up as B, C, A.
        frames.insert(frames.begin() + config.index, frame);
    }
    return LWAnimation::create(frames, static_cast<float>(file.baseDelay) / AnimationFile::kTicksPerSecond, 1);
}

}  // namespace

LWAnimationCache* LWAnimationCache::sharedAnimationCache() {
    RefPtr<LWAnimationCache>& cache = sharedAnimationCacheSlot();
    if (!cache) cache = makeRef<LWAnimationCache>();
    return cache;
}

void LWAnimationCache::purgeSharedAnimationCache() {
    // The timer's function holds a bare `this`, so the timer must be removed before the last
    // reference goes. The slot is emptied first, so a use during the clean-up gets the fresh
    // cache.
    if (const RefPtr cache = std::exchange(sharedAnimationCacheSlot(), nullptr)) cache->dispose();
}

LWAnimationCache::~LWAnimationCache() {
    log("LWAnimationCache start clear animation~!");
}

LWDirData* LWAnimationCache::parseConfigWithBinary(const std::string& folder, const std::string& name) {
    const std::string path = folder + name + ".lw";
    const std::optional<Bytes> bytes = FileUtils::shared().read(path);
    if (!bytes || bytes->empty()) return nullptr;
    std::optional<AnimationFile> file = AnimationFile::parse(*bytes);
    if (!file) {
        log("Cannot load the animation %s: it is damaged or unsupported", path.c_str());
        return nullptr;
    }
    const auto record = makeRef<LWDirData>(std::move(*file), folder, name);
    configs_[record->key] = record;
    // The result is not checked: the record is returned even when its texture is missing, and a
    // later call can try again to build the animation.
    crateAnimationWithConfig(record);
    return record;
}

LWDirData* LWAnimationCache::addAnimationsWithFile(const std::string& folder, const char* name) {
    if (!name) {
        log("Invalid texture file name");
        return nullptr;
    }
    // A cached record is returned as it is; its animation, if dropped since, is not built again
    // here.
    LWDirData* cached = getConfigByName((folder + name).c_str());
    return cached ? cached : parseConfigWithBinary(folder, name);
}

LWDirData* LWAnimationCache::addAnimationAsync(const std::string& folder, const char* name, Object* target,
                                               Callback callback) {
    if (!name) return nullptr;
    // An empty list is the sign that no timer is running, so this has to be tested before the
    // request is added.
    if (pending_.empty()) {
        Scheduler::shared().scheduleTimer(this, kAnimationLoaderTimer, [this](float seconds) { tick(seconds); });
    }
    // An entry that already exists is left as it is, so requests for one key share a single read.
    auto& [key, load] = *pending_.try_emplace(folder + name, Load{folder, name}).first;
    // When a target asks again for the same key, its first callback stays and the new one is
    // dropped.
    if (std::ranges::none_of(load.waiters, [target](const Waiter& waiter) { return waiter.target == target; })) {
        load.waiters.push_back({target, std::move(callback)});
    }
    return getConfigByName(key.c_str());
}

void LWAnimationCache::tick(float) {
    if (pending_.empty()) return;
    // A callback may purge the shared cache, which would otherwise destroy this object in the
    // middle of the tick.
    const RefPtr self(this);
    const auto& [key, load] = *pending_.begin();
    // Held by reference, since a callback may remove the record from the cache while others still
    // wait for it.
    RefPtr record = getConfigByName(key.c_str());
    if (record) {
        crateAnimationWithConfig(record);
    } else {
        record = parseConfigWithBinary(load.folder, load.name);
    }
    // The key is copied because `answer` erases the entry that owns it.
    answer(std::string(key), record);
    if (pending_.empty()) dispose();
}

/// Answers those who wait now. Each leaves the list before it is called, so it may ask again, or drop the rest.
void LWAnimationCache::answer(const std::string& key, LWDirData* record) {
    auto load = pending_.find(key);
    // The count is fixed at the start. If the first of two waiters asks again, it queues behind
    // the second and is served in a later tick, not in this loop.
    for (size_t due = load->second.waiters.size(); due > 0 && load != pending_.end(); --due) {
        std::deque<Waiter>& waiters = load->second.waiters;
        const Waiter waiter = std::move(waiters.front());
        waiters.pop_front();
        if (waiters.empty()) pending_.erase(load);
        if (waiter.target && waiter.callback) waiter.callback(record);
        // The callback may have erased or replaced the entry, so the old iterator can no longer be
        // used.
        load = pending_.find(key);
    }
}

void LWAnimationCache::dispose() {
    Scheduler::shared().unscheduleTimer(this, kAnimationLoaderTimer);
    // Empties the member before the old requests are destroyed, so that anything their destruction
    // sets off finds no half-cleared list.
    std::exchange(pending_, {});
}

LWAnimation* LWAnimationCache::crateAnimationWithConfig(const LWDirData* record) {
    if (!record) return nullptr;
    if (LWAnimation* cached = getAnimationByName(record->key.c_str())) return cached;
    Texture* texture = TextureCache::shared().addImage(record->texturePath);
    if (!texture) return nullptr;
    return animations_[record->key] = buildAnimation(record->file, texture);
}

void LWAnimationCache::addAnimation(LWAnimation* animation, const char* key) {
    if (animation && key) animations_[key] = animation;
}

LWAnimation* LWAnimationCache::getAnimationByName(const char* key) const {
    return findCached(animations_, key);
}

void LWAnimationCache::removeAnimationByName(const char* key) {
    if (key) animations_.erase(key);
}

void LWAnimationCache::addConfig(LWDirData* record, const char* key) {
    if (record && key) configs_[key] = record;
}

LWDirData* LWAnimationCache::getConfigByName(const char* key) const {
    return findCached(configs_, key);
}

void LWAnimationCache::removeConfigByName(const char* key) {
    if (key) configs_.erase(key);
}

void LWAnimationCache::removeUnusedTextures() {
    std::erase_if(animations_, [this](const auto& entry) {
        const LWDirData* record = getConfigByName(entry.first.c_str());
        // A count of 1 means that the cache alone holds the animation. One without a record counts
        // as not bound.
        return entry.second->retainCount() == 1 && !(record && record->bound);
    });
}

void LWAnimationCache::removeAllUnusedTextures() {
    std::erase_if(animations_, [](const auto& entry) { return entry.second->retainCount() == 1; });
}
