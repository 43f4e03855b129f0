#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The server's side of the protocol in docs/formats.md. It shares no code with the client, so each checks the other.
namespace sample {

struct Message {
    uint32_t serial = 0;
    uint32_t id = 0;
    std::string body = {};
};

/// The low `size` bytes of the number, lowest first.
std::string littleEndian(uint32_t value, size_t size);
/// A length of up to 65,534 and the text.
std::string withLength(std::string_view text);

/// Reads numbers from the front of a text. Past its end they are 0, and it is no longer `isWhole`.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    uint32_t number(size_t size);
    uint32_t length();
    std::string_view bytes(size_t count);
    bool isWhole() const { return isWhole_; }
    size_t remaining() const { return rest_.size(); }

private:
    std::string_view rest_;
    bool isWhole_ = true;
};

/// One frame: the sample sends no body that needs more.
std::string encode(const Message& message);

/// Collects a client's bytes into messages.
class Decoder {
public:
    void add(std::string_view bytes) { received_ += bytes; }
    /// Nothing while more bytes are needed. Throws `std::runtime_error` when they are no frames.
    std::optional<Message> next();

private:
    std::string received_;
    std::string joined_;
};

}  // namespace sample
