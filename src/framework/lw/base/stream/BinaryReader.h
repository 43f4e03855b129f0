#pragma once

#include "framework/lw/base/stream/iBinaryReader.h"

namespace eng {

/// Reads the records of data files from a stream.
class BinaryReader : public WithStream<iBinaryReader, iStream::AccessRead> {
public:
    bool Open() override;
    bool Eof() const override;
    void SetMemoryMappingEnabled(bool enabled) override { mappingEnabled_ = enabled; }
    bool IsMemoryMappingEnabled() const override { return mappingEnabled_; }

    using iBinaryReader::ReadString;
    /// Files have one string form, the one with a 16-bit length.
    std::string ReadString() override { return ReadStringQuick(); }
    /// Files have no size form: this reads nothing and gives 0.
    uint32_t ReadSize() override { return 0; }
    size_t Remaining() const override { return access_.remaining(); }

protected:
    size_t readSome(void* target, size_t count) override { return access_.read(target, count); }
};

/// Reads message bodies, whose whole strings and sizes have compact lengths (see docs/formats.md).
class BinaryReaderNet : public BinaryReader {
public:
    using iBinaryReader::ReadString;
    std::string ReadString() override { return readNetString(); }
    uint32_t ReadSize() override { return readNetSize(); }
};

}  // namespace eng
