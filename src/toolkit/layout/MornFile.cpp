#include "toolkit/layout/MornFile.h"

#include <algorithm>
#include <map>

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

std::string MornFile::getBasePath() const {
    return path_.substr(0, path_.size() - std::min(path_.size(), std::string_view(".xml").size()));
}

std::string MornFile::nestedPath(const std::string& source) const {
    const size_t separator = path_.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path_.substr(0, separator + 1) + source;
}

void MornFile::collectNestedPaths(const MornNode& node) {
    for (const auto& child : node.children) {
        const std::string path = child->property.type == CCGUI_TYPE_MORN_WIDGET ? nestedPath(child->property.text) : "";
        if (!path.empty() && std::ranges::find(nestedPaths_, path) == nestedPaths_.end()) nestedPaths_.push_back(path);
        collectNestedPaths(*child);
    }
}

/// Counting levels rather than comparing paths also catches a file that names itself in another spelling.
bool MornFile::nestsDeeperThan(int levels) const {
    return std::ranges::any_of(nestedPaths_, [levels](const std::string& path) {
        const bool isThere = immortal<MornFileCache>().contains(path) || FileUtils::shared().exists(path);
        const MornFile* nested = isThere ? morn_cache(path.c_str()) : nullptr;
        return nested && (levels == 0 || nested->nestsDeeperThan(levels - 1));
    });
}

MornFile* morn_cache(const char* path) {
    const std::string key(textOrEmpty(path));
    MornFileCache& cache = immortal<MornFileCache>();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;

    std::string problem = "no such file";
    const std::optional<Bytes> bytes = FileUtils::shared().read(key);
    std::unique_ptr<MornTree> tree = bytes ? readMornTree(std::string(asText(*bytes)), problem) : nullptr;
    if (tree) return cache[key] = makeRef<MornFile>(key, std::move(tree));
    log("morn cache %s is null\n", key.c_str());
    if (bytes) log("The layout cannot be read: %s", problem.c_str());
    return nullptr;
}

void morn_release(const MornFile* file) {
    std::erase_if(immortal<MornFileCache>(), [file](const auto& entry) { return entry.second == file; });
}

void morn_remove_unusefile() {
    std::erase_if(immortal<MornFileCache>(), [](const auto& entry) { return entry.second->retainCount() == 1; });
}

}  // namespace CCGUI
