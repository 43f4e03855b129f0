/*
 * Provides two families of C-callable heap functions: one keeps a running total of the bytes
 * requested for its live blocks, the other goes straight to the system heap. A counted block has a
 * header just before the pointer that the caller gets, so the families must not release each
 * other's blocks.
 */
#include "framework/lw/base/util/CountedAllocator.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

// Remembers the size for the later subtraction; the alignment pads the header so that the memory
// after it suits any type.
struct alignas(std::max_align_t) BlockHeader {
    size_t size = 0;
};

// Leaves room for the header, so adding its size cannot overflow.
constexpr size_t kLargestBlock = PTRDIFF_MAX - sizeof(BlockHeader);

std::atomic<size_t> bytesAlive = 0;

BlockHeader* headerOf(void* block) {
    return block ? static_cast<BlockHeader*>(block) - 1 : nullptr;
}

}  // namespace

void* cc_malloc(const char* tag, size_t size) {
    return cc_realloc(tag, nullptr, size);
}

void* cc_realloc(const char*, void* block, size_t size) {
    if (size > kLargestBlock) return nullptr;
    // Read before `realloc`, which may free the old header.
    const size_t oldSize = block ? headerOf(block)->size : 0;
    auto* header = static_cast<BlockHeader*>(std::realloc(headerOf(block), sizeof(BlockHeader) + size));
    if (!header) return nullptr;
    header->size = size;
    // Unsigned wraparound makes shrinking work: from 100 to 40 bytes adds 40 - 100, which lowers
    // the total by 60.
    bytesAlive += size - oldSize;
    return header + 1;
}

void* cc_calloc(const char* tag, size_t count, size_t size) {
    // Dividing first detects a product that would overflow, and a size of 0 skips the division.
    return size != 0 && count > kLargestBlock / size ? nullptr : cc_malloc(tag, count * size);
}

void cc_free(const char*, void* block) {
    if (!block) return;
    bytesAlive -= headerOf(block)->size;
    std::free(headerOf(block));
}

void cc_mdump(const char*) {}

void* cc_cmalloc(const char*, size_t size) {
    return std::malloc(size);
}

void* cc_crealloc(const char*, void* block, size_t size) {
    return std::realloc(block, size);
}

void* cc_ccalloc(const char*, size_t count, size_t size) {
    return std::calloc(count, size);
}

void cc_cfree(const char*, void* block) {
    std::free(block);
}

size_t countedBytes() {
    return bytesAlive;
}
