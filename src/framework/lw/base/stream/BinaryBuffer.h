#pragma once

#include "framework/lw/base/stream/MemoryStream.h"
#include "framework/lw/base/stream/iBinaryReader.h"

namespace eng {

/// A reader that carries its bytes with it, and reads whole strings and sizes in the network forms. It is always open,
/// keeps its stream to itself and never reports `Eof`: ask `Remaining`.
class BinaryBuffer : public iBinaryReader {
public:
    BinaryBuffer() = default;
    BinaryBuffer(const void* data, int length) { setData(data, length); }

    /// Writes the bytes at the read position, over what is there, and goes back to the start.
    void setData(const void* data, int length);
    /// Makes it hold exactly these bytes, to be read from the start.
    void assign(engine::ByteSpan bytes);
    /// True when that many bytes fit at the read position already; otherwise grows and gives false.
    bool makeRoom(int length);
    void* GetRawPointer() const { return stream_.GetRawPointer(); }
    engine::ByteSpan content() const { return stream_.Content(); }

    void SetStream(iStream*, bool = true) override {}
    iStream* GetStream() const override { return nullptr; }
    bool HasStream() const override { return true; }
    bool Eof() const override { return false; }
    bool Open() override { return true; }
    void Close() override {}
    bool IsOpen() const override { return stream_.IsOpen(); }
    void SetMemoryMappingEnabled(bool) override {}
    bool IsMemoryMappingEnabled() const override { return false; }

    using iBinaryReader::ReadString;
    std::string ReadString() override { return readNetString(); }
    uint32_t ReadSize() override { return readNetSize(); }
    size_t Remaining() const override { return stream_.GetSize() - stream_.GetPosition(); }

protected:
    size_t readSome(void* target, size_t count) override;

private:
    MemoryStream stream_{engine::ByteSpan()};
};

}  // namespace eng
