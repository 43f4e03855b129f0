#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Trackable.h"

namespace eng {

/// A stream of bytes. A broken precondition is logged as a failed assertion and the operation goes on, but no read or
/// write ever leaves the stream's memory.
class iStream : public virtual engine::Trackable {
public:
    enum AccessMode { AccessRead, AccessWrite, AccessAppend, AccessReadWrite };
    enum AccessPattern { PatternRandom, PatternSequential };
    enum SeekOrigin : int { SeekBegin, SeekCurrent, SeekEnd };

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;
    virtual bool CanBeMapped() const = 0;

    /// The size, the mode and the pattern are set while the stream is closed.
    virtual void SetSize(int size) = 0;
    virtual int GetSize() const = 0;
    virtual int GetPosition() const = 0;
    virtual void SetAccessMode(AccessMode mode) = 0;
    virtual AccessMode GetAccessMode() const = 0;
    virtual void SetAccessPattern(AccessPattern pattern) = 0;
    virtual AccessPattern GetAccessPattern() const = 0;

    /// Opens at position 0. The content survives closing.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    virtual void Write(const void* source, int count) = 0;
    /// Returns how many bytes there were; a short read is no error.
    virtual int Read(void* target, int count) = 0;
    /// Clamped to the content.
    virtual void Seek(int offset, SeekOrigin origin) = 0;
    virtual void Flush() = 0;
    virtual bool Eof() const = 0;

    /// The start of the content, whatever the position. A mapped stream is not read, written or sought.
    virtual void* Map() = 0;
    virtual void Unmap() = 0;
    virtual bool IsMapped() const = 0;
    /// The content while the stream is mapped, else nothing. Valid until the stream next changes.
    virtual std::span<uint8_t> MappedBytes() = 0;

    virtual void Dump() = 0;
};

/// A stream with direct access to its buffer.
class iMemoryStream : public iStream {
public:
    virtual void* GetRawPointer() const = 0;
    /// Takes over a buffer from `malloc` as the whole content, and leaves the stream open at position 0.
    virtual void InitRawPointer(unsigned char* data, int size) = 0;
};

}  // namespace eng
