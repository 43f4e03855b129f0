#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "toolkit/layout/MornNode.h"

namespace CCGUI {

/// A layout file, parsed. It never changes.
class MornFile : public engine::Object {
public:
    MornFile(std::string path, std::unique_ptr<MornTree> tree);

    const std::string& getPath() const { return path_; }
    /// Without ".xml".
    std::string getBasePath() const;
    const MornNode& getRoot() const { return *tree_->root; }

    /// The path of a layout that this one names, which counts from this one's folder. Empty when it has no folder.
    std::string nestedPath(const std::string& source) const;
    /// Those of `nestedPath`, each once.
    const std::vector<std::string>& nestedPaths() const { return nestedPaths_; }

    /// How many layouts deep its own nested layouts may go.
    static constexpr int kDeepestNesting = 16;
    enum class Nesting { kBounded, kTooDeep, kIncludesItself };
    /// Whether its nested layouts end within the deepest nesting. It loads them to find out, and looks at each file
    /// once for each depth at which it is reached.
    Nesting nesting() const;

private:
    void collectNestedPaths(const MornNode& node);

    std::string path_;
    std::unique_ptr<MornTree> tree_;
    std::vector<std::string> nestedPaths_;
};

// The process-wide cache of parsed layouts, keyed by the path as it is spelled. GL thread only.

/// The cache's file for the path, read now if need be. Null, with a log line naming it, when it is missing or damaged;
/// the next call tries again.
MornFile* morn_cache(const char* path);
inline MornFile* morn_init(const char* path) {
    return morn_cache(path);
}
/// Takes a file out of the cache. Null does nothing.
void morn_release(const MornFile* file);
/// Frees the files that only the cache holds.
void morn_remove_unusefile();

}  // namespace CCGUI
