/*
 * Gives access to a regular file at absolute offsets through a POSIX descriptor that the object
 * owns and closes. After a failed open the descriptor is -1, which makes reads and writes fail and
 * the size 0. Reads and writes run through one loop that turns partial system calls into a
 * complete transfer or a failure.
 */
#include "framework/lw/base/util/RandomAccessFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

constexpr mode_t kNewFilePermissions = 0666;

int openFlags(RandomAccessFile::Mode mode) {
    // Without O_NONBLOCK, a path that names a pipe would hang the caller.
    constexpr int kAlways = O_CLOEXEC | O_NONBLOCK;
    if (mode == RandomAccessFile::Mode::Read) return kAlways | O_RDONLY;
    return kAlways | O_RDWR | (mode == RandomAccessFile::Mode::Create ? O_CREAT | O_TRUNC : 0);
}

// `call` is `pread` or `pwrite`; neither moves a file position, so the loop advances the offset
// itself.
template <class Byte, class Call>
bool transferAll(int descriptor, uint64_t offset, std::span<Byte> bytes, Call call) {
    while (!bytes.empty()) {
        const ssize_t count = call(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR) continue;
        // A read that reaches the end of the file gets 0 and fails, though the span may already be
        // partly filled.
        if (count <= 0) return false;
        bytes = bytes.subspan(count);
        offset += count;
    }
    // Reached with nothing left to move; for an empty span it is the only check that the file is
    // open.
    return descriptor >= 0;
}

}  // namespace

RandomAccessFile::RandomAccessFile(const std::string& path, Mode mode)
    : descriptor_(::open(path.c_str(), openFlags(mode), kNewFilePermissions)) {
    struct stat status {};
    // Opening can succeed for a directory or a device, so the type is checked afterwards. Storing
    // -1 marks the object as not open and keeps the destructor from closing twice.
    if (*this && (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) close(std::exchange(descriptor_, -1));
}

RandomAccessFile::~RandomAccessFile() {
    if (*this) close(descriptor_);
}

uint64_t RandomAccessFile::size() const {
    struct stat status {};
    return *this && fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

bool RandomAccessFile::read(uint64_t offset, std::span<uint8_t> target) const {
    return transferAll(descriptor_, offset, target, pread);
}

std::optional<engine::Bytes> RandomAccessFile::read(uint64_t offset, uint64_t count) const {
    const uint64_t length = size();
    // The order matters: once the offset is within the file, `length - offset` cannot wrap. A
    // count equal to the difference reads exactly to the end.
    if (offset > length || count > length - offset || !std::in_range<ptrdiff_t>(count)) return std::nullopt;
    engine::Bytes bytes(static_cast<size_t>(count));
    // Can still fail after the range check, for example when the file shrinks in between.
    if (!read(offset, bytes)) return std::nullopt;
    return bytes;
}

bool RandomAccessFile::write(uint64_t offset, engine::ByteSpan bytes) {
    return transferAll(descriptor_, offset, bytes, pwrite);
}

bool RandomAccessFile::growTo(uint64_t length) {
    // A length at or below the current size succeeds without touching the file.
    return length <= size() || ftruncate(descriptor_, static_cast<off_t>(length)) == 0;
}

bool RandomAccessFile::sync() {
    return fdatasync(descriptor_) == 0;
}

bool RandomAccessFile::save(const std::string& path, engine::ByteSpan bytes) {
    // Opening with `Create` empties the file before the write, so a failed write leaves the old
    // content lost. An empty span succeeds and leaves an empty file.
    return RandomAccessFile(path, Mode::Create).write(0, bytes);
}
