#include "framework/lw/base/package/Contents.h"

#include <algorithm>

#include "framework/lw/base/package/Compression.h"
#include "framework/lw/base/util/LWStringUtil.h"

namespace zp {

bool readWhole(const IPackage& package, std::string_view name, const std::function<uint8_t*(size_t)>& allocate) try {
    const std::unique_ptr<IReadFile> file = package.openFile(name);
    if (!file || file->availableSize() != file->size()) return false;
    if (file->size() > kLargestTrustedSize && !file->isWhole()) return false;
    return file->read(allocate(file->size()), file->size()) == file->size();
} catch (const std::bad_alloc&) {
    return false;
}

std::optional<engine::Bytes> readWhole(const IPackage& package, std::string_view name) {
    engine::Bytes content;
    const auto allocate = [&content](size_t size) {
        content.resize(size);
        return content.data();
    };
    if (!readWhole(package, name, allocate)) return std::nullopt;
    return content;
}

bool readsBackWhole(const std::string& path) try {
    const PackagePtr package = open(path);
    if (!package) return false;
    for (uint32_t index = 0; const auto info = package->getFileInfo(index); ++index) {
        if (info->flags & kFileDeleted) continue;
        const std::unique_ptr<IReadFile> file = package->openFile(info->name);
        if (!file || !file->isWhole()) return false;
    }
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

std::string_view withoutResourcePrefix(std::string_view name) {
    return name.substr(name.starts_with(kResourcePrefix) ? kResourcePrefix.size() : 0);
}

bool staysInsideFolder(std::string_view name) {
    if (name.empty() || foldNameByte(name.front()) == '/' || name.find('\0') != name.npos) return false;
    return std::ranges::count(LWStringUtil::split(name, "/\\"), std::string_view("..")) == 0;
}

}  // namespace zp
