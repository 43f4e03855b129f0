/*
 * Packs blocks with zlib, unpacks them only to an exact expected size, and lays out files as one
 * block or as chunks behind a table of offsets. A block that would not shrink is stored as it is,
 * so a stored size equal to the original size marks raw bytes.
 */
#include "framework/lw/base/package/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "framework/lw/base/package/Format.h"

namespace zp {

engine::Bytes packBlock(engine::ByteSpan bytes) {
    engine::Bytes packed(bytes.size());
    uLongf size = packed.size();
    // The output buffer is no larger than the input, so compress itself fails when the result
    // would grow, and the bytes are then stored raw.
    if (bytes.empty() || compress(packed.data(), &size, bytes.data(), bytes.size()) != Z_OK || size >= bytes.size()) {
        return {bytes.begin(), bytes.end()};
    }
    packed.resize(size);
    return packed;
}

bool inflateBlock(engine::ByteSpan stored, std::span<uint8_t> target) {
    uLongf size = target.size();
    // A stream that ends early still returns Z_OK, with the smaller count in size, hence the
    // comparison.
    return uncompress(target.data(), &size, stored.data(), stored.size()) == Z_OK && size == target.size();
}

bool inflatesTo(engine::ByteSpan stored, uint32_t size) {
    std::array<uint8_t, 16 * 1024> discarded;
    z_stream stream = {};
    stream.next_in = const_cast<uint8_t*>(stored.data());
    stream.avail_in = static_cast<uInt>(stored.size());
    int status = inflateInit(&stream);
    // Equality continues the loop because the end of the stream may take one more call after the
    // last byte. Output beyond the expected size is limited to one 16 KiB buffer.
    while (status == Z_OK && stream.total_out <= size) {
        stream.next_out = discarded.data();
        stream.avail_out = discarded.size();
        status = inflate(&stream, Z_NO_FLUSH);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && stream.total_out == size;
}

std::optional<engine::Bytes> inflateBlock(engine::ByteSpan stored, uint32_t size) {
    // Above the limit the stream is first inflated into a scratch buffer, so a wrong size is found
    // before that much memory is allocated, at the cost of inflating twice.
    if (size > kLargestTrustedSize && !inflatesTo(stored, size)) return std::nullopt;
    engine::Bytes block(size);
    if (!inflateBlock(stored, block)) return std::nullopt;
    return block;
}

bool canUnpackTo(uint64_t storedSize, uint64_t size) {
    return size <= kMaxSize && size <= storedSize * kBestDeflateRatio;
}

engine::Bytes writeCompressFile(engine::ByteSpan content, uint32_t chunkSize, uint32_t& flags) {
    const uint32_t chunks = chunkCount(static_cast<uint32_t>(content.size()), chunkSize);
    if (chunks <= 1) {
        engine::Bytes stored = packBlock(content);
        // Only a single block clears the flag when stored raw; a chunked file keeps it even if no
        // chunk shrank, as its table still has to be read.
        if (stored.size() == content.size()) flags &= ~kFileCompressed;
        return stored;
    }
    // The offsets count from the start of the table: with three chunks it takes 12 bytes, so the
    // first entry is 12.
    engine::Bytes stored(chunks * sizeof(uint32_t));
    for (uint32_t index = 0; index < chunks; ++index) {
        const auto start = static_cast<uint32_t>(stored.size());
        std::memcpy(&stored[index * sizeof start], &start, sizeof start);
        const engine::ByteSpan rest = content.subspan(size_t{index} * chunkSize);
        const engine::Bytes chunk = packBlock(rest.first(std::min<size_t>(chunkSize, rest.size())));
        stored.insert(stored.end(), chunk.begin(), chunk.end());
    }
    return stored;
}

}  // namespace zp
