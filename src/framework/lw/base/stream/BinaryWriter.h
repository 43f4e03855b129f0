#pragma once

#include <string>

#include "framework/lw/base/stream/StreamAccess.h"

namespace eng {

/// Writes little-endian records.
class iBinaryWriter : public iStreamWriter {
public:
    /// Takes effect at the next `Open`. A mapped writer overwrites the content in place and never grows it.
    virtual void SetMemoryMappingEnabled(bool enabled) = 0;
    virtual bool IsMemoryMappingEnabled() const = 0;

    void WriteChar(int8_t value) { writeValue(value); }
    void WriteUChar(uint8_t value) { writeValue(value); }
    void WriteShort(int16_t value) { writeValue(value); }
    void WriteUShort(uint16_t value) { writeValue(value); }
    void WriteInt(int32_t value) { writeValue(value); }
    void WriteUInt(uint32_t value) { writeValue(value); }
    void WriteLLong(int64_t value) { writeValue(value); }
    void WriteULLong(uint64_t value) { writeValue(value); }
    void WriteFloat(float value) { writeValue(value); }
    void WriteDouble(double value) { writeValue(value); }
    void WriteBool(bool value) { WriteUChar(value ? 1 : 0); }

    virtual void WriteRawData(const void* source, size_t count) = 0;
    /// At most 1,023 bytes with neither length nor terminator; a null or empty text is two zero bytes.
    void WriteStringNoLen(const char* text);

    /// A string and an element count in the forms of this writer's format. Null is the empty string.
    virtual void WriteString(const char* text) = 0;
    virtual void WriteString(const std::string& text) = 0;
    virtual void WriteSize(uint32_t size) = 0;

private:
    template <class T>
    void writeValue(T value) {
        WriteRawData(&value, sizeof value);
    }
};

/// Writes the records of data files to a stream.
class BinaryWriter : public WithStream<iBinaryWriter, iStream::AccessWrite> {
public:
    void SetMemoryMappingEnabled(bool enabled) override { mappingEnabled_ = enabled; }
    bool IsMemoryMappingEnabled() const override { return mappingEnabled_; }
    void WriteRawData(const void* source, size_t count) override { access_.write(source, count); }

    /// A 16-bit length and at most 1,023 bytes.
    void WriteString(const char* text) override;
    /// Files have no form for whole strings or for sizes: these write nothing.
    void WriteString(const std::string&) override {}
    void WriteSize(uint32_t) override {}
};

/// Writes message bodies, whose strings and sizes have compact lengths (see docs/formats.md).
class BinaryWriterNet : public BinaryWriter {
public:
    /// Strings are cut to 65,535 bytes.
    void WriteString(const char* text) override;
    void WriteString(const std::string& text) override { writeNetString(text); }
    void WriteSize(uint32_t size) override;

private:
    void writeNetString(std::string_view text);
    void writeCompactLength(uint16_t length);
};

}  // namespace eng
