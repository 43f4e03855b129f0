#include "framework/lw/base/package/Package.h"

#include "framework/lw/base/package/ReadFiles.h"

namespace zp {
namespace {

bool fitsBefore(uint64_t offset, uint32_t size, uint64_t limit) {
    return offset <= limit && size <= limit - offset;
}

std::optional<PackageHeader> readHeader(const RandomAccessFile& file) {
    PackageHeader header;
    if (!file.read(0, {reinterpret_cast<uint8_t*>(&header), sizeof header})) return std::nullopt;
    if (header.entrySize == 0) header.entrySize = kEntrySize;
    const bool isValid = header.signature == kSignature && header.headerSize == kHeaderSize &&
                         header.chunkSize >= kMinChunkSize && header.entrySize >= kEntrySize &&
                         header.entriesOffset >= kHeaderSize &&
                         fitsBefore(header.entriesOffset, header.entriesStoredSize, header.namesOffset) &&
                         fitsBefore(header.namesOffset, header.namesStoredSize, file.size());
    return isValid ? std::optional(header) : std::nullopt;
}

}  // namespace

PackagePtr open(const std::string& path, uint32_t flags) {
    const bool readonly = flags & kOpenReadOnly;
    const bool withNames = !(flags & kOpenWithoutNames);
    try {
        return readonly || withNames ? Package::load(path, readonly, withNames) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

PackagePtr Package::load(const std::string& path, bool readonly, bool withNames) {
    auto file = std::make_shared<RandomAccessFile>(
        path, readonly ? RandomAccessFile::Mode::Read : RandomAccessFile::Mode::Update);
    const std::optional<PackageHeader> header = readHeader(*file);
    std::optional<Directory> directory = header ? Directory::read(*file, *header, withNames) : std::nullopt;
    if (!directory) return nullptr;

    std::unique_ptr<Package> package(new Package());
    package->path_ = path;
    package->openedLength_ = file->size();
    package->file_ = std::move(file);
    package->header_ = *header;
    package->directory_ = std::move(*directory);
    package->hasNames_ = withNames;
    if (!readonly && !package->prepareForWriting()) return nullptr;
    return package;
}

std::unique_ptr<IReadFile> Package::openFile(std::string_view name) const {
    const std::optional<uint32_t> index = find(name);
    if (!index) return nullptr;
    return openEntry(file_, readonly_ ? openedLength_ : file_->size(), directory_.items()[*index].entry,
                     header_.chunkSize);
}

FileInfo Package::describe(uint32_t index) const {
    const auto& [entry, name, userData] = directory_.items()[index];
    return {name, entry.size, entry.packedSize, entry.flags, entry.availableSize, entry.tag};
}

std::optional<FileInfo> Package::getFileInfo(uint32_t index) const {
    if (!hasNames_ || index >= directory_.size()) return std::nullopt;
    return describe(index);
}

std::optional<FileInfo> Package::getFileInfo(std::string_view name) const {
    const std::optional<uint32_t> index = find(name);
    if (!index) return std::nullopt;
    return describe(*index);
}

bool Package::readFileUserData(std::string_view name, std::span<uint8_t> data) const {
    const std::optional<uint32_t> index = find(name);
    if (!index || data.size() > getFileUserDataSize()) return false;
    std::copy_n(directory_.items()[*index].userData.begin(), data.size(), data.begin());
    return true;
}

std::optional<uint32_t> Package::getReserved(uint32_t index) const {
    if (index >= kReservedWords) return std::nullopt;
    return header_.reserved[index];
}

}  // namespace zp
