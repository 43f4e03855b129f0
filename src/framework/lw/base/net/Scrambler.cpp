/*
 * XORs buffers in place with a one-byte key from the settings; encrypt and decrypt fail until
 * initKey has succeeded.
 */
#include "framework/lw/base/net/Scrambler.h"

#include <charconv>
#include <optional>
#include <span>

#include "engine/io/Settings.h"

namespace {

// The whole text must be one number that fits a byte: "0x1F" gives 31, while "256" is out of range
// and "12z" leaves a rest, so both give nothing.
std::optional<uint8_t> parseKeyByte(std::string_view text) {
    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    if (isHex) text.remove_prefix(2);
    uint8_t key = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, key, isHex ? 16 : 10);
    return error == std::errc() && stop == end ? std::optional(key) : std::nullopt;
}

}  // namespace

void Xor::Cipher(void* data, size_t length) {
    // Writes through uint8_t may alias the member, so a local copy spares reloading it for every
    // byte.
    const uint8_t key = key_;
    for (uint8_t& byte : std::span(static_cast<uint8_t*>(data), length)) byte ^= key;
}

bool CTQLBEncryptor::initKey() {
    const std::optional<uint8_t> key = parseKeyByte(engine::Settings::load().get(kKeySetting));
    // A failed parse also discards the key held before.
    algorithm_ = key ? std::make_unique<Xor>(&*key) : nullptr;
    return key.has_value();
}

bool CTQLBEncryptor::encrypt(void* data, size_t length) {
    if (!data || !algorithm_) return false;
    algorithm_->Cipher(data, length);
    return true;
}

bool CTQLBEncryptor::decrypt(void* data, size_t length) {
    if (!data || !algorithm_) return false;
    algorithm_->InvCipher(data, length);
    return true;
}
