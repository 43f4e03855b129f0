/*
 * Converts integers between the machine's byte order and big-endian network order. Little-endian
 * machines swap the bytes, big-endian ones keep the value.
 */
#pragma once

#include <bit>
#include <cstdint>

// The client's own files and frames are little-endian and need none of these.

constexpr bool isLitterEndian() {
    return std::endian::native == std::endian::little;
}

constexpr uint16_t swap16Bit(uint16_t value) {
    return __builtin_bswap16(value);
}

constexpr uint16_t hton_16(uint16_t value) {
    // On a little-endian machine 0x1234 becomes 0x3412, which lies in memory as 12 34.
    return isLitterEndian() ? swap16Bit(value) : value;
}

constexpr uint16_t ntoh_16(uint16_t value) {
    // Swapping twice restores the value, so one conversion serves both directions, here and for
    // the wider types.
    return hton_16(value);
}

constexpr uint32_t swap32Bit(uint32_t value) {
    return __builtin_bswap32(value);
}

constexpr uint32_t hton_32(uint32_t value) {
    return isLitterEndian() ? swap32Bit(value) : value;
}

constexpr uint32_t ntoh_32(uint32_t value) {
    return hton_32(value);
}

constexpr uint64_t swap64Bit(uint64_t value) {
    return __builtin_bswap64(value);
}

constexpr uint64_t hton_64(uint64_t value) {
    return isLitterEndian() ? swap64Bit(value) : value;
}

constexpr uint64_t ntoh_64(uint64_t value) {
    return hton_64(value);
}
