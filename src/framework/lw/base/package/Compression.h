#pragma once

#include <optional>

#include "engine/core/Bytes.h"

namespace zp {

/// No zlib stream inflates to more than this many times its length.
constexpr uint64_t kBestDeflateRatio = 1032;
/// Two megabytes can claim to hold two gigabytes. Beyond this size, a claim is proven before it is given memory.
constexpr uint32_t kLargestTrustedSize = 16 * 1024 * 1024;

/// The zlib form when that is strictly smaller, else the bytes as they are: the length tells which.
engine::Bytes packBlock(engine::ByteSpan bytes);
/// True when the zlib data fills the target exactly.
[[nodiscard]] bool inflateBlock(engine::ByteSpan stored, std::span<uint8_t> target);
/// The same answer for a target of that size, found with little memory.
bool inflatesTo(engine::ByteSpan stored, uint32_t size);
/// Nothing unless the zlib data gives exactly that size. A false claim costs at most `kLargestTrustedSize`.
std::optional<engine::Bytes> inflateBlock(engine::ByteSpan stored, uint32_t size);
/// Whether so few stored bytes could unpack to that size at all; asked before memory is set aside for it.
bool canUnpackTo(uint64_t storedSize, uint64_t size);

/// The stored bytes of a file that is cut into chunks. Clears the compressed flag when it is stored raw instead.
engine::Bytes writeCompressFile(engine::ByteSpan content, uint32_t chunkSize, uint32_t& flags);

inline uint32_t chunkCount(uint32_t size, uint32_t chunkSize) {
    return size / chunkSize + (size % chunkSize != 0 ? 1 : 0);
}

}  // namespace zp
