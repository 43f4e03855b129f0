#include "framework/lw/base/package/Contents.h"

#include <algorithm>

#include "framework/lw/base/util/LWStringUtil.h"

namespace zp {

bool readWhole(IReadFile& file, uint8_t* buffer) {
    return file.availableSize() == file.size() && file.read(buffer, file.size()) == file.size();
}

std::optional<engine::Bytes> readWhole(const IPackage& package, std::string_view name) {
    const std::unique_ptr<IReadFile> file = package.openFile(name);
    if (!file) return std::nullopt;
    engine::Bytes content(file->size());
    if (!readWhole(*file, content.data())) return std::nullopt;
    return content;
}

bool readsBackWhole(const std::string& path) {
    const PackagePtr package = open(path);
    if (!package) return false;
    for (uint32_t index = 0; const auto info = package->getFileInfo(index); ++index) {
        if (!(info->flags & kFileDeleted) && !readWhole(*package, info->name)) return false;
    }
    return true;
}

std::string_view withoutResourcePrefix(std::string_view name) {
    return name.substr(name.starts_with(kResourcePrefix) ? kResourcePrefix.size() : 0);
}

bool staysInsideFolder(std::string_view name) {
    if (name.empty() || foldNameByte(name.front()) == '/' || name.find('\0') != name.npos) return false;
    return std::ranges::count(LWStringUtil::split(name, "/\\"), std::string_view("..")) == 0;
}

}  // namespace zp
