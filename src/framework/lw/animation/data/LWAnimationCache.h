#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "framework/lw/animation/data/LWAnimation.h"
#include "framework/lw/animation/data/LWDirData.h"

/// The letter in an animation's file name for each direction. Left shows the files of right, mirrored.
inline const std::map<int, std::string> DIR_DEFINE{{1, "N"}, {2, "E"}, {3, "S"}, {4, "E"}};

/// Keeps the `.lw` files that have been read, and the animations built from them, under the key folder + name. A
/// folder ends with its own separator. Null keys find and change nothing. GL thread only.
class LWAnimationCache : public engine::Object {
public:
    /// Receives null when the file cannot be read.
    using Callback = std::function<void(LWDirData* record)>;

    static LWAnimationCache* sharedAnimationCache();
    /// The next use makes a fresh one.
    static void purgeSharedAnimationCache();

    ~LWAnimationCache() override;

    /// Reads folder + name + ".lw" and builds its animation. Null for a file that is missing or empty, and with a log
    /// line for one that is damaged.
    LWDirData* parseConfigWithBinary(const std::string& folder, const std::string& name);
    /// The same, unless the record is cached.
    LWDirData* addAnimationsWithFile(const std::string& folder, const char* name);
    /// Calls back in a later frame, and returns the record if it is cached already. One key is served a frame, the
    /// smallest first. The target is kept alive meanwhile, and waits for a key only once.
    LWDirData* addAnimationAsync(const std::string& folder, const char* name, engine::Object* target,
                                 Callback callback);
    /// Serves one key.
    void tick(float seconds);
    /// Drops every request that is still waiting.
    void dispose();

    /// The record's animation, built now if need be; null when its texture is missing.
    LWAnimation* crateAnimationWithConfig(const LWDirData* record);

    void addAnimation(LWAnimation* animation, const char* key);
    LWAnimation* getAnimationByName(const char* key) const;
    void removeAnimationByName(const char* key);

    void addConfig(LWDirData* record, const char* key);
    LWDirData* getConfigByName(const char* key) const;
    void removeConfigByName(const char* key);

    /// Drops the animations that no player holds, so that their textures can go; the records stay. The first form
    /// spares those of bound records.
    void removeUnusedTextures();
    void removeAllUnusedTextures();

private:
    struct Waiter {
        engine::RefPtr<engine::Object> target;
        Callback callback;
    };

    struct Load {
        std::string folder;
        std::string name;
        std::deque<Waiter> waiters = {};
    };

    void answer(const std::string& key, LWDirData* record);

    std::map<std::string, engine::RefPtr<LWAnimation>, std::less<>> animations_;
    std::map<std::string, engine::RefPtr<LWDirData>, std::less<>> configs_;
    std::map<std::string, Load> pending_;
};
