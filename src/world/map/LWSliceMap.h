#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "framework/lw/animation/ILoader.h"

/// One square of a map's background. It holds its picture only while it is loaded.
class LWSliceMap : public engine::Sprite, public ILoader {
public:
    static LWSliceMap* create() { return engine::create<LWSliceMap>(); }
    LWSliceMap();

    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

    /// Succeeds only when the texture cache holds the picture already.
    bool load() override;
    /// Null leaves it unloaded.
    void show(engine::Texture* picture);
    void unload();

    /// The last pass of the tile map that found it in range.
    int getUpdateCount() const { return updateCount_; }
    void setUpdateCount(int count) { updateCount_ = count; }

private:
    std::string path_;
    int updateCount_ = 0;
};
