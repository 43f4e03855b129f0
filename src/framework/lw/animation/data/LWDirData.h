#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/lw/animation/data/AnimationFile.h"

/// An animation file as the cache keeps it and the players share it.
class LWDirData : public engine::Object {
public:
    LWDirData(AnimationFile parsed, const std::string& folder, const std::string& name)
        : file(std::move(parsed)), key(folder + name), texturePath(folder + file.textureName) {}

    const AnimationFile file;
    const std::string key;
    const std::string texturePath;
    /// Keeps its animation in the cache through `removeUnusedTextures`.
    bool bound = false;
};
