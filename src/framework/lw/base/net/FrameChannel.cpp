/*
 * Carries messages over one socket in both directions. Messages are framed and scrambled as they
 * are queued in `outgoing_`; `exchange` then sends from there, reads one chunk into `incoming_`,
 * unscrambles it in place and feeds it to the decoder, whose whole messages go into the caller's
 * queue. The delay sampler is told the serial of a message's last frame.
 */
#include "framework/lw/base/net/FrameChannel.h"

#include "engine/core/ByteCursor.h"

namespace eng {

void FrameChannel::queueMessage(engine::ByteSpan message) {
    engine::ByteCursor cursor(message);
    const auto id = cursor.read<uint32_t>();
    const size_t start = outgoing_.size();
    appendFrames(outgoing_, id, cursor.take(cursor.remaining()), serial_);
    scrambleFrom(start);
    sampler_.onSent(serial_, id);
}

void FrameChannel::queueHeartbeat() {
    const size_t start = outgoing_.size();
    appendHeartbeat(outgoing_);
    scrambleFrom(start);
}

void FrameChannel::scrambleFrom(size_t start) {
    // The bytes before `start` were scrambled when they were queued; a second round would garble
    // them.
    if (scrambler_) scrambler_->encrypt(&outgoing_[start], outgoing_.size() - start);
}

int FrameChannel::exchange(WakeSignal& signal, ResultQueue& received) {
    const CURLcode sendCode = sendData();
    size_t count = 0;
    const CURLcode receiveCode = receiveActionMessage(received, count);
    // A failed send waits until the server's last words have been read: they may say why it hung up.
    if (count > 0) return receiveCode;
    if (sendCode != CURLE_OK) return sendCode;
    if (receiveCode != CURLE_OK) return receiveCode;
    // Room to send is waited for only while bytes are left, since an idle socket nearly always has
    // it and would end the wait at once.
    return socket_.waitOnSocket(signal, !outgoing_.empty()) ? 0 : StateBlock::kWaitFailed;
}

CURLcode FrameChannel::sendData() {
    if (outgoing_.empty()) return CURLE_OK;
    size_t count = 0;
    const CURLcode code = socket_.send(engine::ByteSpan(outgoing_).subspan(sent_), count);
    sent_ += count;
    // Moving the rest down only when it is the smaller half keeps a long backlog from being copied over and over.
    if (sent_ >= outgoing_.size() - sent_) {
        // With 100 bytes queued, 40 sent ones stay in place, but at 50 the other 50 move down.
        // When all is sent this empties the buffer, which `exchange` tests for.
        outgoing_.erase(outgoing_.begin(), outgoing_.begin() + static_cast<ptrdiff_t>(sent_));
        sent_ = 0;
    }
    return code;
}

CURLcode FrameChannel::receiveActionMessage(ResultQueue& received, size_t& count) {
    const CURLcode code = socket_.receive(incoming_, count);
    if (count == 0) return code;
    if (scrambler_) scrambler_->decrypt(incoming_.data(), count);
    const bool canGoOn = decoder_.feed({incoming_.data(), count}, [&](const FrameDecoder::Message& message) {
        sampler_.onReceived(message.serial, message.id);
        const engine::ByteSpan id(reinterpret_cast<const uint8_t*>(&message.id), kMessageIdSize);
        received.push(StateBlock::kMessage, 0, id, message.body);
    });
    sampler_.calSample();
    return canGoOn ? CURLE_OK : CURLE_FILESIZE_EXCEEDED;
}

}  // namespace eng
