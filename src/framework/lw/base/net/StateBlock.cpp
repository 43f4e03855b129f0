/*
 * Hands out byte buffers by size class and collects them for reuse in one pool behind a lock.
 * GetFreeBlock takes a spare of the right class or allocates a new block. When a Ptr ends, its
 * block goes through Release to ReleaseBlock, which keeps or deletes it. A block's class is
 * recognised by its capacity alone, so the limits are also the exact capacities of pooled blocks.
 */
#include "framework/lw/base/net/StateBlock.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/core/Immortal.h"
#include "framework/lw/base/net/KQSemaphoreLock.h"

namespace eng {
namespace {

constexpr auto& kClassLimits = StateBlockManager::m_blockGroupsLimit;
/// So that one burst of messages does not hold its memory for the rest of the session.
constexpr size_t kMostBytesKeptPerClass = 1024 * 1024;

struct BlockPool {
    KQSemaphoreLock lock;
    bool isOpen = false;
    std::array<std::vector<std::unique_ptr<StateBlock>>, kClassLimits.size()> freeLists;
};

StateBlock::Ptr takePooled(size_t sizeClass) {
    BlockPool& pool = engine::immortal<BlockPool>();
    const KQSemaphoreLockGuard guard(pool.lock);
    auto& list = pool.freeLists[sizeClass];
    if (list.empty()) return nullptr;
    // Ownership passes from a pointer that deletes the block to one that gives it back to the
    // pool.
    StateBlock::Ptr block(list.back().release());
    list.pop_back();
    return block;
}

}  // namespace

StateBlock::Ptr StateBlock::GetFreeBlock(size_t size) {
    return StateBlockManager::GetFreeBlock(size);
}

StateBlock::Ptr StateBlock::GetBlock(uint8_t* data, size_t length, bool borrow) {
    return StateBlockManager::GetBlock(data, length, borrow);
}

StateBlock::Ptr StateBlock::withContent(Type type, engine::ByteSpan bytes, int code) {
    Ptr block = GetFreeBlock(bytes.size());
    block->type = type;
    block->code = code;
    // The result needs no check, as GetFreeBlock returns a capacity of at least the size asked
    // for.
    block->append(bytes);
    return block;
}

StateBlock::~StateBlock() {
    std::free(buffer_);
}

void StateBlock::Alloc(size_t size) {
    Realloc(size);
    ZeroBuf();
}

void StateBlock::Realloc(size_t size) {
    // For size 0, realloc may free the buffer and return null, which would look like a failure, so
    // at least one byte is requested. When it does fail, the old buffer still belongs to the
    // block.
    void* const resized = std::realloc(buffer_, std::max<size_t>(size, 1));
    if (!resized) throw std::bad_alloc();
    buffer_ = static_cast<uint8_t*>(resized);
    capacity_ = size;
    length_ = 0;
}

void StateBlock::InitEx(uint8_t* data, size_t length, bool borrow) {
    if (borrow) {
        std::free(buffer_);
        buffer_ = data;
        capacity_ = length_ = length;
    } else {
        Realloc(length);
        append({data, length});
    }
}

void StateBlock::ZeroBuf() {
    std::fill_n(buffer_, capacity_, uint8_t{0});
}

StateBlock::Ptr StateBlock::Duplicate() const {
    Ptr copy(new StateBlock());
    // Copies the full capacity, not just the content, so the duplicate falls into the same size
    // class; the next line restores the true length.
    copy->InitEx(buffer_, capacity_, false);
    copy->length_ = length_;
    copy->type = type;
    copy->code = code;
    return copy;
}

void StateBlock::Release() {
    StateBlockManager::ReleaseBlock(this);
}

bool StateBlock::append(engine::ByteSpan bytes) {
    // The length never exceeds the capacity, so this subtraction cannot wrap, whereas adding the
    // two sizes could.
    if (bytes.size() > capacity_ - length_) return false;
    std::copy_n(bytes.data(), bytes.size(), buffer_ + length_);
    length_ += bytes.size();
    return true;
}

void StateBlock::clear() {
    length_ = 0;
    type = kConnectResult;
    code = 0;
}

void StateBlockManager::Init() {
    BlockPool& pool = engine::immortal<BlockPool>();
    const KQSemaphoreLockGuard guard(pool.lock);
    pool.isOpen = true;
}

void StateBlockManager::End() {
    BlockPool& pool = engine::immortal<BlockPool>();
    const KQSemaphoreLockGuard guard(pool.lock);
    pool.isOpen = false;
    // The lists hold plain unique pointers, which delete their blocks directly; going through
    // Release would ask for the lock already held here.
    pool.freeLists = {};
}

StateBlock::Ptr StateBlockManager::GetFreeBlock(size_t size) {
    // Finds the first limit strictly above the size: 15 gets a block of 16, 16 gets one of 32, and
    // 65536 has no class.
    const auto limit = std::ranges::upper_bound(kClassLimits, size);
    const bool hasClass = limit != kClassLimits.end();
    if (StateBlock::Ptr pooled = hasClass ? takePooled(limit - kClassLimits.begin()) : nullptr) {
        // A spare still holds the bytes of its last use, since clear resets only the length, type
        // and code.
        pooled->ZeroBuf();
        return pooled;
    }
    StateBlock::Ptr block(new StateBlock());
    block->Init(hasClass ? *limit : size);
    return block;
}

StateBlock::Ptr StateBlockManager::GetBlock(uint8_t* data, size_t length, bool borrow) {
    if (!data || length == 0) return nullptr;
    StateBlock::Ptr block(new StateBlock());
    block->InitEx(data, length, borrow);
    return block;
}

void StateBlockManager::ReleaseBlock(StateBlock* block) {
    // Owned from the start, so a block that is not kept is deleted on return. Being declared
    // before the guard, it is deleted after the lock is released.
    std::unique_ptr<StateBlock> owned(block);
    // Blocks from GetBlock join the pool too if their capacity equals a limit, such as 64; one of
    // 100 is deleted.
    const auto limit = block ? std::ranges::find(kClassLimits, block->capacity()) : kClassLimits.end();
    if (limit == kClassLimits.end()) return;
    block->clear();
    BlockPool& pool = engine::immortal<BlockPool>();
    const KQSemaphoreLockGuard guard(pool.lock);
    auto& list = pool.freeLists[limit - kClassLimits.begin()];
    // In the 65536 class 16 blocks reach the 1 MiB bound, so a seventeenth is not kept.
    if (pool.isOpen && list.size() * *limit < kMostBytesKeptPerClass) list.push_back(std::move(owned));
}

}  // namespace eng
