#pragma once

#include "engine/core/Bytes.h"

namespace zp {

/// The zlib form when that is strictly smaller, else the bytes as they are: the length tells which.
engine::Bytes packBlock(engine::ByteSpan bytes);
/// True when the zlib data fills the target exactly.
[[nodiscard]] bool inflateBlock(engine::ByteSpan stored, std::span<uint8_t> target);
/// Whether so few stored bytes could unpack to that size at all; asked before memory is set aside for it.
bool canUnpackTo(uint64_t storedSize, uint64_t size);

/// The stored bytes of a file that is cut into chunks. Clears the compressed flag when it is stored raw instead.
engine::Bytes writeCompressFile(engine::ByteSpan content, uint32_t chunkSize, uint32_t& flags);

inline uint32_t chunkCount(uint32_t size, uint32_t chunkSize) {
    return size / chunkSize + (size % chunkSize != 0 ? 1 : 0);
}

}  // namespace zp
