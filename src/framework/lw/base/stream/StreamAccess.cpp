/*
 * Gives one reader or writer access to a stream, either through the stream's own calls or through
 * its mapped memory. Opening picks the way and notes whether the stream was open before; reading,
 * writing and counting the remaining bytes follow that choice, and closing undoes just what
 * opening did. The stream is held weakly and may vanish between calls, so they check for it.
 */
#include "framework/lw/base/stream/StreamAccess.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/core/Assert.h"

namespace eng {

void StreamAccess::setStream(iStream* stream, bool owns) {
    if (open_) close();
    // Setting the same stream again can add ownership but not take it away, and must not reach the
    // delete below.
    if (stream == stream_.get()) {
        owns_ = owns_ || owns;
        return;
    }
    if (owns_) delete stream_.get();
    stream_ = stream;
    owns_ = owns;
}

bool StreamAccess::open(bool mapped) {
    if (!ENGINE_ASSERT(!open_)) return true;
    iStream* const stream = stream_;
    if (!ENGINE_ASSERT(stream)) return false;
    ENGINE_ASSERT(direction_ == iStream::AccessRead ? stream->CanRead() : stream->CanWrite());
    // Noted before opening, because close() has to leave a stream open that was open already.
    streamWasOpen_ = stream->IsOpen();
    if (streamWasOpen_) {
        ENGINE_ASSERT(stream->GetAccessMode() == direction_ || stream->GetAccessMode() == iStream::AccessReadWrite);
    } else {
        stream->SetAccessMode(direction_);
    }
    open_ = streamWasOpen_ || stream->Open();
    mapped_ = open_ && mapped && stream->CanBeMapped();
    if (mapped_) stream->Map();
    cursor_ = 0;
    return open_;
}

void StreamAccess::close() {
    if (!ENGINE_ASSERT(open_)) return;
    if (iStream* const stream = stream_) {
        if (mapped_ && stream->IsMapped()) stream->Unmap();
        if (!streamWasOpen_ && stream->IsOpen()) stream->Close();
    }
    open_ = mapped_ = false;
}

// Asked for anew each time: whoever else holds the stream may have moved or shrunk its buffer.
std::span<uint8_t> StreamAccess::mappedRest() const {
    const std::span<uint8_t> bytes = stream_ ? stream_->MappedBytes() : std::span<uint8_t>();
    // With the cursor at 10 and the buffer shrunk to 6 bytes, the offset is held at 6 and the rest
    // is empty; a larger offset would be undefined behavior in subspan.
    return bytes.subspan(std::min(cursor_, bytes.size()));
}

size_t StreamAccess::remaining() const {
    if (mapped_) return mappedRest().size();
    const iStream* const stream = stream_;
    return stream ? stream->GetSize() - stream->GetPosition() : 0;
}

size_t StreamAccess::read(void* target, size_t count) {
    if (!ENGINE_ASSERT(stream_)) return 0;
    if (!mapped_) return stream_->Read(target, static_cast<int>(std::min<size_t>(count, INT_MAX)));
    const std::span<uint8_t> rest = mappedRest();
    // A mapped read past the end is cut: 10 bytes asked with 4 left copies 4.
    if (!ENGINE_ASSERT(count <= rest.size())) count = rest.size();
    if (count > 0) std::memmove(target, rest.data(), count);
    cursor_ += count;
    return count;
}

void StreamAccess::write(const void* source, size_t count) {
    if (count == 0 || !ENGINE_ASSERT(stream_ && source && count <= INT_MAX)) return;
    if (!mapped_) return stream_->Write(source, static_cast<int>(count));
    const std::span<uint8_t> rest = mappedRest();
    if (!ENGINE_ASSERT(count <= rest.size())) return;
    std::memmove(rest.data(), source, count);
    cursor_ += count;
}

}  // namespace eng
