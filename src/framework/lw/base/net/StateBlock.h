#pragma once

#include <array>
#include <deque>
#include <memory>

#include "engine/core/Bytes.h"

namespace eng {

/// What crosses between the GL thread and the socket thread: a message, or news of the connection.
class StateBlock {
public:
    enum Type {
        /// The code is 0, or libcurl's with its text and a NUL as the content.
        kConnectResult = 0,
        /// The code is `kWaitFailed`, or libcurl's with its text and a NUL as the content.
        kClosed = 1,
        /// The content is the 32-bit id and the body.
        kMessage = 3
    };
    static constexpr int kWaitFailed = -2;

    struct Releaser {
        void operator()(StateBlock* block) const { block->Release(); }
    };
    /// Gives its block back to the pool.
    using Ptr = std::unique_ptr<StateBlock, Releaser>;
    using Queue = std::deque<Ptr>;

    static Ptr GetFreeBlock(size_t size);
    static Ptr GetBlock(uint8_t* data, size_t length, bool borrow);
    /// A pooled block that holds a copy of the bytes.
    static Ptr withContent(Type type, engine::ByteSpan bytes, int code = 0);

    StateBlock() = default;
    StateBlock(const StateBlock&) = delete;
    StateBlock& operator=(const StateBlock&) = delete;
    ~StateBlock();

    /// These three leave the block without content; `Realloc` keeps the bytes in the buffer.
    void Init(size_t size) { Alloc(size); }
    void Alloc(size_t size);
    void Realloc(size_t size);
    /// Makes the bytes its content. With `borrow` it takes over their buffer, which came from `malloc`.
    void InitEx(uint8_t* data, size_t length, bool borrow);
    void ZeroBuf();
    Ptr Duplicate() const;
    /// For a block that no `Ptr` holds.
    void Release();

    size_t capacity() const { return capacity_; }
    engine::ByteSpan content() const { return {buffer_, length_}; }
    /// False, with nothing added, when the bytes do not fit.
    bool append(engine::ByteSpan bytes);
    void clear();

    Type type = kConnectResult;
    int code = 0;

private:
    uint8_t* buffer_ = nullptr;  // owned; from malloc, since `InitEx` takes such buffers over
    size_t capacity_ = 0;
    size_t length_ = 0;
};

/// The pool of blocks, by size class. Before `Init` and after `End` blocks still work, but are not kept for reuse.
/// Safe to use from any thread.
class StateBlockManager {
public:
    static constexpr std::array<size_t, 9> m_blockGroupsLimit = {16, 32, 64, 256, 512, 8192, 16384, 32768, 65536};

    static void Init();
    static void End();

    /// An empty, zeroed block of the first class that is larger than `size`; beyond them, of exactly that size.
    static StateBlock::Ptr GetFreeBlock(size_t size);
    /// A new block made by `InitEx`; null for no bytes.
    static StateBlock::Ptr GetBlock(uint8_t* data, size_t length, bool borrow);
    static void ReleaseBlock(StateBlock* block);
};

}  // namespace eng
