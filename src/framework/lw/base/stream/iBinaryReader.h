#pragma once

#include <string>

#include "framework/lw/base/stream/StreamAccess.h"

namespace eng {

/// Reads little-endian records. Past the end, a number reads as 0 and a string as the bytes that were left.
class iBinaryReader : public iStreamReader {
public:
    /// Takes effect at the next `Open`.
    virtual void SetMemoryMappingEnabled(bool enabled) = 0;
    virtual bool IsMemoryMappingEnabled() const = 0;

    int8_t ReadChar() { return readValue<int8_t>(); }
    uint8_t ReadUChar() { return readValue<uint8_t>(); }
    int16_t ReadShort() { return readValue<int16_t>(); }
    uint16_t ReadUShort() { return readValue<uint16_t>(); }
    int32_t ReadInt() { return readValue<int32_t>(); }
    uint32_t ReadUInt() { return readValue<uint32_t>(); }
    int64_t ReadLLong() { return readValue<int64_t>(); }
    uint64_t ReadULLong() { return readValue<uint64_t>(); }
    uint64_t ReadUint64() { return ReadULLong(); }
    float ReadFloat() { return readValue<float>(); }
    double ReadDouble() { return readValue<double>(); }
    bool ReadBool() { return ReadUChar() != 0; }

    /// Returns how many bytes there were.
    size_t ReadRawData(void* target, size_t count);
    /// The same as a string.
    std::string ReadBytes(size_t count);

    /// A 16-bit length and the bytes, into a buffer that is then terminated. What does not fit stays unread.
    /// An empty string gives null and leaves the buffer alone.
    char* ReadString(char* buffer, size_t size);
    /// Up to a zero byte (which is consumed), the end, or `size` - 1 bytes. The buffer is terminated.
    char* ReadStringNoLen(char* buffer, size_t size);
    /// A 16-bit length and the bytes.
    std::string ReadStringQuick() { return ReadBytes(ReadUShort()); }

    /// A string and an element count in the forms of this reader's format.
    virtual std::string ReadString() = 0;
    virtual uint32_t ReadSize() = 0;

    /// How many bytes are left to read.
    virtual size_t Remaining() const = 0;
    /// Whether a read has asked for more than was left, so that a record can be read whole and checked once.
    bool HasOverrun() const { return overrun_; }

protected:
    virtual size_t readSome(void* target, size_t count) = 0;

    std::string readNetString();
    uint32_t readNetSize();
    void clearOverrun() { overrun_ = false; }

private:
    template <class T>
    T readValue() {
        T value{};
        return ReadRawData(&value, sizeof value) == sizeof value ? value : T{};
    }

    bool overrun_ = false;
};

}  // namespace eng
