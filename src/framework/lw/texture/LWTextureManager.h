#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/ITextureManager.h"
#include "framework/lw/base/util/ITicker.h"

/// Keeps the texture cache that it is handed to under a budget. Every 601st tick it chooses textures that only the
/// cache holds, and then removes one a tick, so that freeing never stalls a frame. GL thread only.
class LWTextureManager : public engine::ITextureManager, public ITicker {
public:
    static constexpr int kBudget = 50 << 20;

    /// Registers with the tick manager.
    LWTextureManager();

    /// A key that is recorded already keeps its first size.
    void record(const std::string& key, int size) override;
    void unrecord(const std::string& key) override;
    int getTotalSize() const override;
    int getTotalNums() const override { return static_cast<int>(sizes_.size()); }

    void destory() override;
    /// Takes back the choice of that key; false when it was not chosen.
    bool checkDestory(const std::string& key);

    void tick(int milliseconds) override;

private:
    std::map<std::string, int> sizes_;
    int64_t totalSize_ = 0;
    std::vector<std::string> chosen_;
    int ticksSinceCheck_ = 0;
};
