/*
 * Reads whole files from disk and replaces them through a draft that is renamed into place.
 */
#include "engine/io/DiskFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Follows symbolic links. Folders and devices give nothing, which matters because `fopen` can open
// a folder for reading.
std::optional<uint64_t> regularFileSize(const std::string& path) {
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

bool writeThrough(const std::string& path, ByteSpan content) {
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    if (!file) return false;
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file.get()) != content.size()) return false;
    // The order counts: `fflush` hands the stream's buffer to the system, and `fsync` then sends
    // it to the disk.
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<Bytes> readDiskFile(const std::string& path) {
    const std::optional<uint64_t> size = regularFileSize(path);
    if (!size || *size > Bytes().max_size()) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return std::nullopt;
    Bytes content(static_cast<size_t>(*size));
    // A file that has shrunk since its size was taken gives fewer bytes, and the buffer is cut to
    // match. Growth beyond that size is not read.
    if (!content.empty()) content.resize(std::fread(content.data(), 1, content.size(), file.get()));
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

bool isDiskFile(const std::string& path) {
    return regularFileSize(path).has_value();
}

bool writeFileAtomically(const std::string& path, ByteSpan content) {
    static std::atomic<unsigned> serial = 0;
    // Process id and serial keep simultaneous writers apart: for `save`, process 42 drafts
    // `save.42-0.tmp`, then `save.42-1.tmp`. Being in the same folder keeps the rename within one
    // file system.
    const std::string draft = path + format(".%d-%u.tmp", getpid(), serial++);
    if (writeThrough(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

}  // namespace engine
