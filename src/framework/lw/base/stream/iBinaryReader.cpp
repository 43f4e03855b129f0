/*
 * Builds strings and variable-width sizes on the raw read that a derived reader supplies. Reads
 * pass through ReadRawData, which sets a lasting overrun flag when bytes run short.
 */
#include "framework/lw/base/stream/iBinaryReader.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace eng {

size_t iBinaryReader::ReadRawData(void* target, size_t count) {
    if (count == 0 || !ENGINE_ASSERT(target)) return 0;
    const size_t read = readSome(target, count);
    if (read < count) overrun_ = true;
    return read;
}

std::string iBinaryReader::ReadBytes(size_t count) {
    // Capped before allocating: a length of 60000 with 10 bytes left takes 10. The capped read
    // then looks complete, so the overrun is noted separately below.
    std::string bytes(std::min(count, Remaining()), '\0');
    bytes.resize(ReadRawData(bytes.data(), bytes.size()));
    if (bytes.size() < count) overrun_ = true;
    return bytes;
}

char* iBinaryReader::ReadString(char* buffer, size_t size) {
    if (!ENGINE_ASSERT(buffer && size > 0)) return nullptr;
    const size_t length = ReadUShort();
    if (length == 0) return nullptr;
    // A length of 10 with a buffer of 8 reads 7 bytes, and the next read starts at the eighth.
    buffer[ReadRawData(buffer, std::min(length, size - 1))] = '\0';
    return buffer;
}

char* iBinaryReader::ReadStringNoLen(char* buffer, size_t size) {
    if (!ENGINE_ASSERT(buffer && size > 0)) return nullptr;
    size_t length = 0;
    while (length < size - 1 && Remaining() > 0) {
        const uint8_t byte = ReadUChar();
        if (byte == 0) break;
        buffer[length++] = static_cast<char>(byte);
    }
    buffer[length] = '\0';
    return buffer;
}

std::string iBinaryReader::readNetString() {
    const uint8_t length = ReadUChar();
    return ReadBytes(length == UINT8_MAX ? ReadUShort() : length);
}

uint32_t iBinaryReader::readNetSize() {
    // Sizes up to 254 take one byte; 255 announces 16 bits, and 65535 there announces 32. The
    // bytes FF 2C 01 give 300.
    if (const uint8_t size = ReadUChar(); size != UINT8_MAX) return size;
    if (const uint16_t size = ReadUShort(); size != UINT16_MAX) return size;
    return ReadUInt();
}

}  // namespace eng
