/*
 * Turns messages into frames and a client's byte stream back into messages. The decoder parses
 * from the start of its buffer on each call and removes a frame only when all of it has arrived.
 * The reader does not throw on short input but remembers it, so a whole header can be read before
 * one check.
 */
#include "Wire.h"

#include <stdexcept>
#include <utility>

namespace sample {
namespace {

constexpr uint32_t kMagic = 0xC0074346;
constexpr uint32_t kLongLengthMark = 0xFF;
constexpr size_t kLargestMessage = 1 << 20;

}  // namespace

std::string littleEndian(uint32_t value, size_t size) {
    std::string bytes;
    // 0x1234 in 2 bytes gives 34 12.
    for (; bytes.size() < size; value >>= 8) bytes += static_cast<char>(value & 0xFF);
    return bytes;
}

std::string withLength(std::string_view text) {
    const auto length = static_cast<uint32_t>(text.size());
    // 254 fits one byte; 255 is the mark itself, so it is written as FF FF 00.
    if (length < kLongLengthMark) return littleEndian(length, 1).append(text);
    return (littleEndian(kLongLengthMark, 1) + littleEndian(length, 2)).append(text);
}

uint32_t Reader::number(size_t size) {
    const std::string_view digits = bytes(size);
    uint32_t value = 0;
    // Starts at the highest byte, the last one. The cast stops bytes from 0x80 up from being
    // sign-extended.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        value = value << 8 | static_cast<uint8_t>(*digit);
    return value;
}

uint32_t Reader::length() {
    const uint32_t first = number(1);
    return first == kLongLengthMark ? number(2) : first;
}

std::string_view Reader::bytes(size_t count) {
    if (count > rest_.size()) isWhole_ = false;
    if (!isWhole_) return {};
    // Cuts the front off: a count of 1 on "abcd" returns "a" and leaves "bcd".
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
}

std::string encode(const Message& message) {
    return littleEndian(kMagic, 4) + littleEndian(0, 1) + littleEndian(message.serial, 4) +
           littleEndian(message.id, 4) + littleEndian(0, 2) + withLength(message.body);
}

std::optional<Message> Decoder::next() {
    for (;;) {
        Reader frame(received_);
        if (frame.number(4) != kMagic && frame.isWhole()) throw std::runtime_error("what it sent is no frame");
        frame.number(1);
        const uint32_t serial = frame.number(4);
        const uint32_t id = frame.number(4);
        const bool moreFollows = frame.number(2) != 0;
        // An incomplete frame yields no bytes here, so joined_ is unchanged and the frame can be
        // parsed again later.
        joined_ += frame.bytes(frame.length());
        if (!frame.isWhole()) return std::nullopt;

        // With 30 bytes received and 10 remaining, the first 20 go. The reader looks into this
        // buffer, so it must not be used afterwards.
        received_.erase(0, received_.size() - frame.remaining());
        if (joined_.size() > kLargestMessage) throw std::runtime_error("its message is too large");
        if (!moreFollows) return Message{serial, id, std::exchange(joined_, {})};
    }
}

}  // namespace sample
