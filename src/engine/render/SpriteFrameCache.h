#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// Sprite frames by name. GL thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Adds the frames of a sheet; names that are already known keep their frames. The picture is the one that the
    /// list names, or else the PNG file of the list's own name. False, with a log line, when either cannot be read.
    bool addSpriteFramesWithFile(std::string_view path);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(std::string_view name) const;

    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    /// Removes those that only the cache holds.
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames() { frames_.clear(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
};

}  // namespace engine
