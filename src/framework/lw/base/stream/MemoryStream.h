#pragma once

#include "engine/core/Bytes.h"
#include "framework/lw/base/stream/iStream.h"

namespace eng {

/// A stream in a buffer that grows as it is written. When it cannot grow, the write is logged and dropped.
class MemoryStream : public iMemoryStream {
public:
    MemoryStream() = default;
    /// Open for reading and writing, at the start of a copy of the content.
    explicit MemoryStream(engine::ByteSpan content);
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    ~MemoryStream() override;

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    bool CanSeek() const override { return true; }
    bool CanBeMapped() const override { return true; }

    /// New bytes are zero.
    void SetSize(int size) override;
    int GetSize() const override { return size_; }
    int GetPosition() const override { return position_; }
    void SetAccessMode(AccessMode mode) override;
    AccessMode GetAccessMode() const override { return mode_; }
    void SetAccessPattern(AccessPattern pattern) override;
    AccessPattern GetAccessPattern() const override { return pattern_; }

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return open_; }

    /// Overwrites from the position on, in every mode.
    void Write(const void* source, int count) override;
    int Read(void* target, int count) override;
    void Seek(int offset, SeekOrigin origin) override;
    void Flush() override;
    bool Eof() const override;

    void* Map() override;
    void Unmap() override;
    bool IsMapped() const override { return mapped_; }
    std::span<uint8_t> MappedBytes() override;
    void Dump() override {}

    void* GetRawPointer() const override;
    void InitRawPointer(unsigned char* data, int size) override;

    /// Whether that many bytes fit at the position without growing.
    bool HasRoom(int count) const { return count <= capacity_ - position_; }
    /// Grows so that `count` more bytes fit after the content, at least doubling the capacity.
    void MakeRoom(int count);
    /// Sets the capacity exactly, cutting the content to it.
    void Realloc(int capacity);
    int GetCapacity() const { return capacity_; }

    /// Valid until the stream next changes.
    engine::ByteSpan Content() const { return {buffer_, static_cast<size_t>(size_)}; }
    /// From any state: open for reading and writing, at the start of a copy of the content.
    void Assign(engine::ByteSpan content);

private:
    uint8_t* buffer_ = nullptr;  // owned; from malloc, since `InitRawPointer` takes such buffers over
    int capacity_ = 0;
    int size_ = 0;
    int position_ = 0;
    AccessMode mode_ = AccessRead;
    AccessPattern pattern_ = PatternSequential;
    bool open_ = false;
    bool mapped_ = false;
};

}  // namespace eng
