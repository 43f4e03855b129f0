#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OwnedCallback.h"
#include "engine/render/ITextureManager.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Texture.h"

namespace engine {

/// The textures of picture files, under their full paths as keys. Any form of a path finds its key. GL thread only.
class TextureCache : public Trackable {
public:
    using Callback = std::function<void(Texture* texture)>;

    static TextureCache& shared();

    /// The cached texture, loaded now if need be; null, with a log line, when the file is missing or damaged.
    Texture* addImage(std::string_view path);
    /// Decodes on another thread and calls back in a later frame, with null on failure, unless the owner is gone by
    /// then. A texture that is already cached is handed over at once.
    void addImageAsync(std::string_view path, const Trackable* owner, Callback callback);
    bool isLoading() const { return !waiting_.empty(); }

    Texture* textureForKey(std::string_view path) const;
    size_t size() const { return textures_.size(); }

    /// Nodes that show a removed texture keep it.
    void removeTextureForKey(std::string_view path);
    void removeTexture(const Texture* texture);
    /// Removes those that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    /// Also ends the loader thread and drops its callbacks.
    void reset();

    /// The manager is told of what the cache holds already, too.
    void setTextureManager(ITextureManager* manager);
    ITextureManager* getTextureManager() const { return manager_; }

private:
    Texture* store(const std::string& key, std::optional<Image> image);
    void deliverLoaded();
    void removeIf(const std::function<bool(const Texture*)>& matches);

    std::map<std::string, RefPtr<Texture>> textures_;
    std::map<std::string, std::vector<OwnedCallback<Texture*>>> waiting_;
    WeakPtr<ITextureManager> manager_;
    ImageLoader loader_;
};

}  // namespace engine
