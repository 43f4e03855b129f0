/*
 * Stores a result as three 32-bit integers (type, code and content length) followed by the
 * content, and rebuilds blocks from that layout. Pushes extend the last batch, and take reads
 * through the first and drops it at its end.
 */
#include "framework/lw/base/net/ResultQueue.h"

#include <algorithm>

#include "engine/core/ByteCursor.h"

namespace eng {

void ResultQueue::push(StateBlock::Type type, int code, engine::ByteSpan head, engine::ByteSpan rest) {
    engine::Bytes& batch = batches_.empty() ? batches_.emplace_back() : batches_.back();
    // A 4-byte head with a 10-byte rest is stored with length 14 and fills 26 bytes.
    const int32_t fields[] = {type, code, static_cast<int32_t>(head.size() + rest.size())};
    const engine::ByteSpan header(reinterpret_cast<const uint8_t*>(fields), sizeof fields);
    for (const engine::ByteSpan part : {header, head, rest}) batch.insert(batch.end(), part.begin(), part.end());
}

void ResultQueue::append(ResultQueue& other) {
    std::ranges::move(other.batches_, std::back_inserter(batches_));
    other.batches_.clear();
}

StateBlock::Ptr ResultQueue::take() {
    if (empty()) return nullptr;
    engine::ByteCursor cursor(engine::ByteSpan(batches_.front()).subspan(taken_));
    const auto type = static_cast<StateBlock::Type>(cursor.read<int32_t>());
    const auto code = cursor.read<int32_t>();
    StateBlock::Ptr block = StateBlock::withContent(type, cursor.take(cursor.read<uint32_t>()), code);
    // An offset stays valid when a later push reallocates this batch; a pointer would not.
    taken_ += cursor.position();
    if (cursor.remaining() == 0) {
        batches_.pop_front();
        taken_ = 0;
    }
    return block;
}

}  // namespace eng
