/*
 * Keeps a stream in one heap buffer, with position_ at most size_ and size_ at most capacity_.
 * Writes grow the buffer through MakeRoom() and Realloc(), while reads and seeks stay within the
 * content. Size and access settings are meant for a closed stream, transfers for an open and
 * unmapped one. Where an assertion is the condition of an `if`, its failure also makes the call
 * give up.
 */
#include "framework/lw/base/stream/MemoryStream.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/core/Assert.h"

namespace eng {
namespace {

constexpr int64_t kFirstCapacity = 16;

}  // namespace

MemoryStream::MemoryStream(engine::ByteSpan content) {
    Assign(content);
}

MemoryStream::~MemoryStream() {
    std::free(buffer_);
}

void MemoryStream::Assign(engine::ByteSpan content) {
    // The buffer is kept for reuse. Mode and flags must be set before the write below, which
    // asserts them.
    size_ = position_ = 0;
    mode_ = AccessReadWrite;
    open_ = true;
    mapped_ = false;
    if (ENGINE_ASSERT(content.size() <= INT_MAX)) Write(content.data(), static_cast<int>(content.size()));
    position_ = 0;
}

void MemoryStream::SetSize(int size) {
    ENGINE_ASSERT(!open_);
    if (size > capacity_) Realloc(size);
    if (!ENGINE_ASSERT(size >= 0 && size <= capacity_)) return;
    // Bytes behind the old size may be left from longer content or be fresh from realloc, so they
    // are cleared.
    if (size > size_) std::memset(buffer_ + size_, 0, size - size_);
    size_ = size;
    position_ = std::min(position_, size_);
}

void MemoryStream::SetAccessMode(AccessMode mode) {
    ENGINE_ASSERT(!open_);
    mode_ = mode;
}

void MemoryStream::SetAccessPattern(AccessPattern pattern) {
    ENGINE_ASSERT(!open_);
    pattern_ = pattern;
}

bool MemoryStream::Open() {
    ENGINE_ASSERT(!open_);
    open_ = true;
    position_ = 0;
    return true;
}

void MemoryStream::Close() {
    ENGINE_ASSERT(open_);
    open_ = mapped_ = false;
}

void MemoryStream::Write(const void* source, int count) {
    ENGINE_ASSERT(open_ && !mapped_ && mode_ != AccessRead);
    if (count == 0 || !ENGINE_ASSERT(source && count > 0)) return;
    // Room is measured from the position but made behind the content. As the position never lies
    // beyond the content, the new room is enough.
    if (!HasRoom(count)) MakeRoom(count);
    if (!ENGINE_ASSERT(HasRoom(count))) return;
    std::memmove(buffer_ + position_, source, count);
    position_ += count;
    size_ = std::max(size_, position_);
}

int MemoryStream::Read(void* target, int count) {
    ENGINE_ASSERT(open_ && !mapped_ && (mode_ == AccessRead || mode_ == AccessReadWrite));
    count = std::min(count, size_ - position_);
    if (count <= 0 || !ENGINE_ASSERT(target)) return 0;
    std::memmove(target, buffer_ + position_, count);
    position_ += count;
    return count;
}

void MemoryStream::Seek(int offset, SeekOrigin origin) {
    ENGINE_ASSERT(open_ && !mapped_);
    // 64 bits keep the sum from overflowing. The result is clamped, so seeking past the end stops
    // there and leaves no gap for a write.
    int64_t target = offset;
    switch (origin) {
        case SeekBegin: break;
        case SeekCurrent: target += position_; break;
        case SeekEnd: target += size_; break;
        default: return;
    }
    position_ = static_cast<int>(std::clamp<int64_t>(target, 0, size_));
}

void MemoryStream::Flush() {
    ENGINE_ASSERT(open_ && !mapped_);
}

bool MemoryStream::Eof() const {
    ENGINE_ASSERT(open_ && !mapped_);
    return position_ == size_;
}

void* MemoryStream::Map() {
    ENGINE_ASSERT(open_ && !mapped_ && size_ > 0);
    mapped_ = true;
    return buffer_;
}

void MemoryStream::Unmap() {
    ENGINE_ASSERT(open_ && mapped_);
    mapped_ = false;
}

std::span<uint8_t> MemoryStream::MappedBytes() {
    return {buffer_, mapped_ ? static_cast<size_t>(size_) : 0};
}

void* MemoryStream::GetRawPointer() const {
    ENGINE_ASSERT(buffer_);
    return buffer_;
}

void MemoryStream::InitRawPointer(unsigned char* data, int size) {
    // The stream takes the buffer over and frees its old one, unless it is handed the same buffer
    // again. Null leaves it empty but open.
    if (data != buffer_) std::free(buffer_);
    buffer_ = data;
    size_ = capacity_ = data ? std::max(size, 0) : 0;
    position_ = 0;
    open_ = true;
}

void MemoryStream::MakeRoom(int count) {
    const int64_t needed = int64_t{size_} + count;
    if (!ENGINE_ASSERT(count > 0 && needed > capacity_ && needed <= INT_MAX)) return;
    // A first write of 5 bytes gives a capacity of 16; 10 more bytes behind 16 need 26 and get 32.
    // Doubling keeps many small writes from reallocating each time.
    const int64_t wanted = std::max({2 * int64_t{capacity_}, kFirstCapacity, needed});
    Realloc(static_cast<int>(std::min<int64_t>(wanted, INT_MAX)));
}

void MemoryStream::Realloc(int capacity) {
    if (!ENGINE_ASSERT(capacity >= 0)) return;
    // Asking for at least one byte avoids realloc with size 0, which may free the buffer and give
    // null.
    void* const resized = std::realloc(buffer_, std::max(capacity, 1));
    // When realloc fails, the old buffer is still valid, so no member may change before this
    // point.
    if (!ENGINE_ASSERT(resized)) return;
    buffer_ = static_cast<uint8_t*>(resized);
    capacity_ = capacity;
    size_ = std::min(size_, capacity);
    position_ = std::min(position_, size_);
}

}  // namespace eng
