#include "engine/io/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Immortal.h"

namespace engine {

FileUtils& FileUtils::shared() {
    return immortal<FileUtils>();
}

std::optional<Bytes> FileUtils::read(std::string_view path) const {
    if (!exists(path)) return std::nullopt;
    std::ifstream file(fullPath(path), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

bool FileUtils::exists(std::string_view path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(fullPath(path), error);
}

std::string FileUtils::fullPath(std::string_view path) const {
    return (path.starts_with('/') || path.starts_with("assets/") ? "" : "assets/") + std::string(path);
}

}  // namespace engine
