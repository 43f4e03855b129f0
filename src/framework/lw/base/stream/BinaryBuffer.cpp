/*
 * Fills a reader's own memory stream and serves reads from it; after either way of filling,
 * reading begins at the start with no overrun.
 */
#include "framework/lw/base/stream/BinaryBuffer.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace eng {

void BinaryBuffer::setData(const void* data, int length) {
    if (ENGINE_ASSERT(data && length > 0)) stream_.Write(data, length);
    stream_.Seek(0, iStream::SeekBegin);
    clearOverrun();
}

void BinaryBuffer::assign(engine::ByteSpan bytes) {
    stream_.Assign(bytes);
    clearOverrun();
}

bool BinaryBuffer::makeRoom(int length) {
    if (stream_.HasRoom(length)) return true;
    stream_.MakeRoom(length);
    return false;
}

size_t BinaryBuffer::readSome(void* target, size_t count) {
    // Limiting the count first keeps it within the range of int.
    return stream_.Read(target, static_cast<int>(std::min(count, Remaining())));
}

}  // namespace eng
