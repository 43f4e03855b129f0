/*
 * Builds the AES substitution tables at compile time and provides the key schedule and two round
 * steps. KeyExpansion and SubBytes read Sbox, which constinit makes ready before any constructor
 * runs.
 */
#include "framework/lw/base/net/AES.h"

#include <bit>

namespace {

constexpr size_t kColumnSize = 4;

constexpr uint8_t affineMap(uint8_t byte) {
    constexpr uint8_t kConstant = 0x63;
    return byte ^ std::rotl(byte, 1) ^ std::rotl(byte, 2) ^ std::rotl(byte, 3) ^ std::rotl(byte, 4) ^ kConstant;
}

/// Walks the powers of a generator of the field together with their inverses.
constexpr AES::Table substitutionTable() {
    constexpr uint8_t kGenerator = 3;
    // 3 times 0xF6 is 1 in this field, so power and inverse stay inverses of each other at each
    // step.
    constexpr uint8_t kInverseGenerator = 0xF6;
    // Zero has no inverse and is no power of 3, so its entry is set apart from the loop.
    AES::Table table = {affineMap(0)};
    uint8_t power = 1;
    uint8_t inverse = 1;
    do {
        table[power] = affineMap(inverse);
        power = AES::FFmul(power, kGenerator);
        inverse = AES::FFmul(inverse, kInverseGenerator);
    } while (power != 1);
    return table;
}

constexpr AES::Table inverted(const AES::Table& table) {
    AES::Table inverse = {};
    for (size_t i = 0; i < table.size(); ++i) inverse[table[i]] = static_cast<uint8_t>(i);
    return inverse;
}

}  // namespace

constinit const AES::Table AES::Sbox = substitutionTable();
constinit const AES::Table AES::InvSbox = inverted(substitutionTable());

void AES::KeyExpansion(const Block& key) {
    roundKeys_[0] = key;
    uint8_t roundConstant = 1;
    for (size_t round = 1; round <= kRounds; ++round) {
        const Block& previous = roundKeys_[round - 1];
        Block& next = roundKeys_[round] = previous;
        const size_t lastColumn = previous.size() - kColumnSize;
        // The last column enters rotated by one: bytes 13, 14, 15, 12.
        for (size_t i = 0; i < kColumnSize; ++i) next[i] ^= Sbox[previous[lastColumn + (i + 1) % kColumnSize]];
        next[0] ^= roundConstant;
        // Must run upwards, as each column takes in the new value of the one before.
        for (size_t i = kColumnSize; i < next.size(); ++i) next[i] ^= next[i - kColumnSize];
        // Plain doubling would overflow after 0x80; FFmul gives 0x1B for round 9.
        roundConstant = FFmul(roundConstant, 2);
    }
}

void AES::SubBytes(Block& state) {
    for (uint8_t& byte : state) byte = Sbox[byte];
}

void AES::ShiftRows(Block& state) {
    const Block before = state;
    // Byte i is in row i % 4, which moves left by as many columns: byte 1 comes from 5, and 13
    // from 1.
    for (size_t i = 0; i < state.size(); ++i) state[i] = before[(i + i % kColumnSize * kColumnSize) % state.size()];
}
