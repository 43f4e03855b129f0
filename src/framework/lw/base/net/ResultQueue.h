#pragma once

#include "framework/lw/base/net/StateBlock.h"

namespace eng {

/// Results of the socket thread, in order. They wait packed end to end and become blocks only as they are taken, so a
/// burst needs little more memory than its bytes, and the two threads do not meet at the pool for every message.
class ResultQueue {
public:
    /// The content is `head` followed by `rest`.
    void push(StateBlock::Type type, int code, engine::ByteSpan head, engine::ByteSpan rest = {});
    /// Moves in all of a queue from which nothing has been taken.
    void append(ResultQueue& other);
    /// Null when it is empty.
    StateBlock::Ptr take();

    bool empty() const { return batches_.empty(); }

private:
    std::deque<engine::Bytes> batches_;
    /// Within the first batch.
    size_t taken_ = 0;
};

}  // namespace eng
