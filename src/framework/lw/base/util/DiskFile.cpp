/*
 * Reads and writes a regular file through a POSIX descriptor at absolute offsets, so no file
 * position carries over between calls. The constructor either opens the file or leaves the
 * descriptor at -1, and reads and writes then fail. Both directions share one loop that continues
 * partial transfers until the span is done.
 */
#include "framework/lw/base/util/DiskFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

constexpr mode_t kNewFilePermissions = 0666;

int openFlags(DiskFile::Mode mode) {
    // Without O_NONBLOCK, a path that names a pipe would hang the caller.
    constexpr int kAlways = O_CLOEXEC | O_NONBLOCK;
    if (mode == DiskFile::Mode::Read) return kAlways | O_RDONLY;
    return kAlways | O_RDWR | (mode == DiskFile::Mode::Create ? O_CREAT | O_TRUNC : 0);
}

template <class Byte, class Call>
bool transferAll(int descriptor, uint64_t offset, std::span<Byte> bytes, Call call) {
    while (!bytes.empty()) {
        const ssize_t count = call(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        // A signal interrupted the call before any byte moved, so the same range is tried again.
        if (count < 0 && errno == EINTR) continue;
        // For a read, 0 means the end of the file; bytes copied so far stay in the span.
        if (count <= 0) return false;
        bytes = bytes.subspan(count);
        offset += count;
    }
    // An empty span skips the loop, so this test is what makes an empty transfer fail on a file
    // that is not open.
    return descriptor >= 0;
}

}  // namespace

DiskFile::DiskFile(const std::string& path, Mode mode)
    : descriptor_(::open(path.c_str(), openFlags(mode), kNewFilePermissions)) {
    struct stat status {};
    // Directories, pipes and devices can open too and are turned away here. The exchange leaves
    // -1, so the destructor does not close the descriptor again.
    if (*this && (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) close(std::exchange(descriptor_, -1));
}

DiskFile::~DiskFile() {
    if (*this) close(descriptor_);
}

uint64_t DiskFile::size() const {
    struct stat status {};
    return *this && fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

bool DiskFile::read(uint64_t offset, std::span<uint8_t> target) const {
    return transferAll(descriptor_, offset, target, pread);
}

std::optional<engine::Bytes> DiskFile::read(uint64_t offset, uint64_t count) const {
    const uint64_t length = size();
    // Comparing with the difference avoids a sum that could wrap: with length 100 and offset 90, a
    // count of 10 passes and 11 fails. The offset test must come first to keep the difference from
    // wrapping.
    if (offset > length || count > length - offset || !std::in_range<ptrdiff_t>(count)) return std::nullopt;
    engine::Bytes bytes(static_cast<size_t>(count));
    if (!read(offset, bytes)) return std::nullopt;
    return bytes;
}

bool DiskFile::write(uint64_t offset, engine::ByteSpan bytes) {
    return transferAll(descriptor_, offset, bytes, pwrite);
}

bool DiskFile::growTo(uint64_t length) {
    // `ftruncate` is reached only for a length above the current size, so the file is not
    // shortened.
    return length <= size() || ftruncate(descriptor_, static_cast<off_t>(length)) == 0;
}

bool DiskFile::sync() {
    return fdatasync(descriptor_) == 0;
}

std::optional<engine::Bytes> DiskFile::load(const std::string& path) {
    // A file that did not open has size 0, and reading no bytes from it still fails, so the result
    // is null rather than empty.
    const DiskFile file(path, Mode::Read);
    return file.read(0, file.size());
}

bool DiskFile::save(const std::string& path, engine::ByteSpan bytes) {
    return DiskFile(path, Mode::Create).write(0, bytes);
}
