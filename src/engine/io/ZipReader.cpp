#include "engine/io/ZipReader.h"

#include <unzip.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr size_t kZipStep = 1 << 20;

}  // namespace

std::unique_ptr<ZipReader> ZipReader::open(const std::string& path, std::string_view prefix) {
    if (unzFile zip = unzOpen64(path.c_str())) {
        std::unique_ptr<ZipReader> reader(new ZipReader(zip, path));
        if (reader->readDirectory(prefix)) return reader;
    }
    log("cannot read %s as a zip file", path.c_str());
    return nullptr;
}

ZipReader::~ZipReader() {
    unzClose(zip_);
}

bool ZipReader::readDirectory(std::string_view prefix) {
    std::string buffer(std::numeric_limits<uint16_t>::max(), '\0');
    int status = unzGoToFirstFile(zip_);
    for (; status == UNZ_OK; status = unzGoToNextFile(zip_)) {
        unz_file_info64 info = {};
        unz64_file_pos position = {};
        if (unzGetCurrentFileInfo64(zip_, &info, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(zip_, &position) != UNZ_OK) {
            return false;
        }
        const std::string_view name(buffer.data(), info.size_filename);
        if (name.starts_with(prefix) && !name.ends_with('/')) {
            entries_.emplace(name, Entry{position.pos_in_zip_directory, position.num_of_file, info.uncompressed_size});
        }
    }
    return status == UNZ_END_OF_LIST_OF_FILE;
}

std::optional<uint64_t> ZipReader::openEntry(std::string_view name) {
    closeEntry();
    const auto found = entries_.find(name);
    if (found == entries_.end()) return std::nullopt;
    openName_ = name;
    const unz64_file_pos position = {found->second.directoryOffset, found->second.number};
    if (unzGoToFilePos64(zip_, &position) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK) {
        failEntry();
        return std::nullopt;
    }
    remaining_ = found->second.size;
    return remaining_;
}

bool ZipReader::read(std::span<uint8_t> buffer) {
    if (buffer.size() > remaining_) return false;
    if (buffer.empty()) return true;
    while (!buffer.empty()) {
        const auto step = static_cast<unsigned>(std::min(buffer.size(), kZipStep));
        const int count = unzReadCurrentFile(zip_, buffer.data(), step);
        if (count <= 0) return failEntry();
        buffer = buffer.subspan(static_cast<size_t>(count));
        remaining_ -= static_cast<uint64_t>(count);
    }
    return remaining_ > 0 || unzCloseCurrentFile(zip_) == UNZ_OK || failEntry();
}

void ZipReader::closeEntry() {
    unzCloseCurrentFile(zip_);
    remaining_ = 0;
}

bool ZipReader::failEntry() {
    log("%s in %s is damaged", openName_.c_str(), path_.c_str());
    closeEntry();
    return false;
}

std::optional<Bytes> ZipReader::readEntry(std::string_view name) {
    if (!openEntry(name)) return std::nullopt;
    // Grown as the bytes arrive: a damaged directory can claim any size.
    Bytes content;
    while (remaining_ > 0) {
        const auto step = static_cast<size_t>(std::min<uint64_t>(remaining_, kZipStep));
        content.resize(content.size() + step);
        if (!read(std::span(content).last(step))) return std::nullopt;
    }
    return content;
}

}  // namespace engine
