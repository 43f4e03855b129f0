#include "framework/lw/base/package/LWFileUtils.h"

#include <filesystem>
#include <vector>

#include "framework/lw/base/package/LWPathUtil.h"

void LWFileUtils::travelDirPath(std::string path, const engine::ScriptHandler& handler) {
    LWPathUtil::formatPath(path);
    std::vector<std::pair<std::string, bool>> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        // A link is not a folder, so that a script that deletes a tree stays inside it.
        std::error_code vanished;
        entries.emplace_back(entry->path().filename(), std::filesystem::is_directory(entry->symlink_status(vanished)));
    }
    for (const auto& [name, isFolder] : entries) handler(name, isFolder);
}
