#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Steps of AES-128 as FIPS-197 defines them. It is no whole cipher, and the connection does not use it.
class AES {
public:
    static constexpr size_t kRounds = 10;
    /// A key or a state, column by column.
    using Block = std::array<uint8_t, 16>;
    using Table = std::array<uint8_t, 256>;

    static const Table Sbox;
    static const Table InvSbox;

    explicit AES(const Block& key) { KeyExpansion(key); }

    void KeyExpansion(const Block& key);
    /// Round 0 has the key itself.
    const Block& roundKey(size_t round) const { return roundKeys_.at(round); }

    /// Multiplication in GF(2^8).
    static constexpr uint8_t FFmul(uint8_t a, uint8_t b) {
        constexpr unsigned kPolynomial = 0x11B;
        unsigned product = 0;
        for (unsigned term = a; b != 0; b >>= 1, term = (term << 1) ^ (term & 0x80 ? kPolynomial : 0)) {
            if (b & 1) product ^= term;
        }
        return static_cast<uint8_t>(product);
    }

    static void SubBytes(Block& state);
    static void ShiftRows(Block& state);

private:
    std::array<Block, kRounds + 1> roundKeys_ = {};
};
