/*
 * Writes strings and sizes in the forms of data files and of messages: files use a fixed 16-bit
 * length, messages a compact one that grows with the value.
 */
#include "framework/lw/base/stream/BinaryWriter.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Bytes.h"

namespace eng {
namespace {

constexpr size_t kLongestFileString = 1023;

std::string_view cutForFile(const char* text) {
    const std::string_view whole = engine::textOrEmpty(text);
    ENGINE_ASSERT(whole.size() <= UINT16_MAX);
    return whole.substr(0, kLongestFileString);
}

}  // namespace

void iBinaryWriter::WriteStringNoLen(const char* text) {
    const std::string_view bytes = cutForFile(text);
    if (bytes.empty()) WriteUShort(0);
    WriteRawData(bytes.data(), bytes.size());
}

void BinaryWriter::WriteString(const char* text) {
    const std::string_view bytes = cutForFile(text);
    WriteUShort(static_cast<uint16_t>(bytes.size()));
    WriteRawData(bytes.data(), bytes.size());
}

void BinaryWriterNet::WriteString(const char* text) {
    writeNetString(engine::textOrEmpty(text));
}

// UINT16_MAX announces a 32-bit size, so 65,535 itself needs the long form too: 70,000 becomes
// 0xFF, 0xFFFF and then the four bytes of the size.
void BinaryWriterNet::WriteSize(uint32_t size) {
    writeCompactLength(static_cast<uint16_t>(std::min<uint32_t>(size, UINT16_MAX)));
    if (size >= UINT16_MAX) WriteUInt(size);
}

void BinaryWriterNet::writeNetString(std::string_view text) {
    text = text.substr(0, UINT16_MAX);
    writeCompactLength(static_cast<uint16_t>(text.size()));
    WriteRawData(text.data(), text.size());
}

// A first byte of 255 announces a 16-bit length. 254 takes one byte, while 255 and 300 take three.
void BinaryWriterNet::writeCompactLength(uint16_t length) {
    WriteUChar(static_cast<uint8_t>(std::min<uint16_t>(length, UINT8_MAX)));
    if (length >= UINT8_MAX) WriteUShort(length);
}

}  // namespace eng
