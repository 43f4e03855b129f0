/*
 * Keeps parsed layout files in one shared cache and works out which other layouts each file pulls
 * in. A MornFile gathers its nested paths once, when constructed; nesting() follows them from file
 * to file through morn_cache, so asking the question also fills the cache. Files refer to each
 * other by path only, never by reference, so dropping one from the cache does not touch the
 * others.
 */
#include "toolkit/layout/MornFile.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "toolkit/layout/MornReader.h"

using namespace engine;

namespace CCGUI {
namespace {

struct MornFileCache : std::map<std::string, RefPtr<MornFile>, std::less<>> {};

}  // namespace

MornFile::MornFile(std::string path, std::unique_ptr<MornTree> tree) : path_(std::move(path)), tree_(std::move(tree)) {
    collectNestedPaths(getRoot());
}

// Cuts four characters without looking at them: "ui/main.xml" gives "ui/main", and a path shorter
// than that gives an empty string.
std::string MornFile::getBasePath() const {
    return path_.substr(0, path_.size() - std::min(path_.size(), std::string_view(".xml").size()));
}

std::string MornFile::nestedPath(const std::string& source) const {
    const size_t separator = path_.find_last_of("/\\");
    // "ui/main.xml" with the source "sub/item.xml" gives "ui/sub/item.xml". Nothing is normalised,
    // so "../" stays in the path.
    return separator == std::string::npos ? std::string() : path_.substr(0, separator + 1) + source;
}

void MornFile::collectNestedPaths(const MornNode& node) {
    for (const auto& child : node.children) {
        const std::string path = child->property.type == CCGUI_TYPE_MORN_WIDGET ? nestedPath(child->property.text) : "";
        if (!path.empty() && std::ranges::find(nestedPaths_, path) == nestedPaths_.end()) nestedPaths_.push_back(path);
        collectNestedPaths(*child);
    }
}

namespace {

/// Follows chains of nested layouts, and finds one that goes too deep or comes back to where it started.
class NestingWalk {
public:
    explicit NestingWalk(const MornFile& start) : chain_{sameFileKey(start.getPath())} {}

    /// A file that is met again at a depth where it has been looked at before ended there: the first chain that
    /// does not end stops the walk.
    bool goesDeeper(const MornFile& file, int levels) {
        for (const std::string& path : file.nestedPaths()) {
            const MornFile* nested = loadIfThere(path);
            if (!nested) continue;
            const std::string key = sameFileKey(path);
            // Tested before the level count, so a loop that closes on the last level is still
            // reported as a loop.
            if (std::ranges::find(chain_, key) != chain_.end()) return includesItself_ = true;
            // Starting from 16, sixteen nested levels pass and a seventeenth ends the walk here.
            if (levels == 0) return true;
            // The levels left are part of the key because the answer depends on them: a file with
            // five levels below it ends when ten are left, but not when three are.
            if (!looked_.emplace(nested, levels - 1).second) continue;
            chain_.push_back(key);
            const bool deeper = goesDeeper(*nested, levels - 1);
            // The chain holds only the current branch, so a layout used twice side by side is no
            // loop.
            chain_.pop_back();
            if (deeper) return true;
        }
        return false;
    }

    bool includesItself() const { return includesItself_; }

private:
    static const MornFile* loadIfThere(const std::string& path) {
        // Asking first keeps morn_cache from logging files that are simply absent.
        const bool isThere = immortal<MornFileCache>().contains(path) || FileUtils::shared().exists(path);
        return isThere ? morn_cache(path.c_str()) : nullptr;
    }

    /// Other spellings of a path are other files to the cache, but the same file here.
    static std::string sameFileKey(std::string path) {
        // "ui\a/../b.xml" becomes "ui/b.xml". This is done on the text alone, so links on disk are
        // not followed.
        std::ranges::replace(path, '\\', '/');
        return std::filesystem::path(path).lexically_normal().generic_string();
    }

    std::vector<std::string> chain_;
    std::set<std::pair<const MornFile*, int>> looked_;
    bool includesItself_ = false;
};

}  // namespace

MornFile::Nesting MornFile::nesting() const {
    NestingWalk walk(*this);
    if (!walk.goesDeeper(*this, kDeepestNesting)) return Nesting::kBounded;
    return walk.includesItself() ? Nesting::kIncludesItself : Nesting::kTooDeep;
}

MornFile* morn_cache(const char* path) {
    const std::string key(textOrEmpty(path));
    MornFileCache& cache = immortal<MornFileCache>();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;

    std::string problem = "no such file";
    const std::optional<Bytes> bytes = FileUtils::shared().read(key);
    std::unique_ptr<MornTree> tree = bytes ? readMornTree(std::string(asText(*bytes)), problem) : nullptr;
    // Only a success is stored, which is why a failed path is read again next time.
    if (tree) return cache[key] = makeRef<MornFile>(key, std::move(tree));
    log("morn cache %s is null\n", key.c_str());
    if (bytes) log("The layout cannot be read: %s", problem.c_str());
    return nullptr;
}

void morn_release(const MornFile* file) {
    std::erase_if(immortal<MornFileCache>(), [file](const auto& entry) { return entry.second == file; });
}

void morn_remove_unusefile() {
    // A count of 1 is the cache's own reference. A bare pointer from morn_cache does not count and
    // dangles after this.
    std::erase_if(immortal<MornFileCache>(), [](const auto& entry) { return entry.second->retainCount() == 1; });
}

}  // namespace CCGUI
