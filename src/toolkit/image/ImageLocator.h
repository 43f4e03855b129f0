#pragma once

#include <map>
#include <string>

#include "engine/core/Trackable.h"
#include "framework/lw/base/util/Singleton.h"

namespace CCGUI {

/// Knows which sprite sheet holds which frame, so that a sheet is loaded only when one of its pictures is wanted.
class ImageLocator : public Singleton<ImageLocator>, public virtual engine::Trackable {
public:
    static ImageLocator* sharedImageLocator() { return getInstancePtr(); }

    /// Notes the sheet's frame names; of two sheets with one name, the later wins.
    void parseSpriteFramesFile(const char* path);
    /// Empty for an unknown name.
    std::string getSpriteFramesFileContainName(const char* frameName) const;
    void purgeCachedEntries() { sheets_.clear(); }

private:
    std::map<std::string, std::string, std::less<>> sheets_;
};

}  // namespace CCGUI
