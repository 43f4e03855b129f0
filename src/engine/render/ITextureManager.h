#pragma once

#include <string>

#include "engine/core/Trackable.h"

namespace engine {

/// Keeps the texture cache under a memory budget; the cache tells it what it holds.
class ITextureManager : public virtual Trackable {
public:
    /// The cache has made a texture of that many bytes for the key.
    virtual void record(const std::string& key, int size) = 0;
    /// The cache has let go of the key's texture.
    virtual void unrecord(const std::string& key) = 0;

    virtual int getTotalSize() const = 0;
    virtual int getTotalNums() const = 0;
    /// Chooses the textures to give up.
    virtual void destory() = 0;
};

}  // namespace engine
