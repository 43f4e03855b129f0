#pragma once

#include <compare>
#include <cstdint>

/// A name, or an object's id, as 32 bits.
class CHash {
public:
    static constexpr uint32_t kInvalid = 0xFFFFFFFF;

    constexpr CHash() = default;
    constexpr CHash(uint32_t value) : value_(value) {}
    constexpr explicit CHash(const char* name) : value_(MakeHash(name)) {}

    /// FNV-1 of the name in capitals, with '\' read as '/'. Null and the empty name are invalid.
    static constexpr uint32_t MakeHash(const char* name) {
        if (!name || !*name) return kInvalid;
        uint32_t hash = 0x811C9DC5;
        for (; *name; ++name) {
            const int folded = *name == '\\' ? '/' : *name >= 'a' && *name <= 'z' ? *name - 'a' + 'A' : *name;
            hash = hash * 0x01000193 ^ static_cast<uint8_t>(folded);
        }
        return hash;
    }

    constexpr void Set(uint32_t value) { value_ = value; }
    constexpr bool IsValid() const { return value_ != kInvalid; }
    constexpr explicit operator uint32_t() const { return value_; }
    constexpr auto operator<=>(const CHash&) const = default;

private:
    uint32_t value_ = kInvalid;
};
