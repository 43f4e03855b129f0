#pragma once

#include <cstddef>

#include "engine/core/Object.h"
#include "framework/lw/base/stream/iStream.h"

namespace eng {

/// What readers and writers share: a stream, which they open and close around their work.
class iStreamUser : public engine::Object {
public:
    /// Closes first when open. An owned stream is destroyed when it is replaced, and with its user.
    virtual void SetStream(iStream* stream, bool owns = true) = 0;
    virtual iStream* GetStream() const = 0;
    virtual bool HasStream() const = 0;
    /// Opens the stream too, unless it is open already; then `Close` leaves it open.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

class iStreamReader : public iStreamUser {
public:
    virtual bool Eof() const = 0;
};

class iStreamWriter : public iStreamUser {};

/// One reader's or writer's hold on its stream. Without a stream, or once it is destroyed, reads find nothing and
/// writes are dropped.
class StreamAccess {
public:
    /// `direction` is `AccessRead` or `AccessWrite`.
    explicit StreamAccess(iStream::AccessMode direction) : direction_(direction) {}
    StreamAccess(const StreamAccess&) = delete;
    StreamAccess& operator=(const StreamAccess&) = delete;
    ~StreamAccess() { setStream(nullptr, false); }

    void setStream(iStream* stream, bool owns);
    iStream* stream() const { return stream_; }

    /// Mapped access starts at the first byte, keeps a cursor of its own, and never grows the stream.
    bool open(bool mapped);
    void close();
    bool isOpen() const { return open_; }

    size_t remaining() const;
    size_t read(void* target, size_t count);
    /// A mapped write that does not fit is dropped whole.
    void write(const void* source, size_t count);

private:
    std::span<uint8_t> mappedRest() const;

    const iStream::AccessMode direction_;
    engine::WeakPtr<iStream> stream_;
    size_t cursor_ = 0;
    bool owns_ = true;
    bool open_ = false;
    bool streamWasOpen_ = false;
    bool mapped_ = false;
};

/// Gives a reader or writer interface its stream management.
template <class Interface, iStream::AccessMode direction>
class WithStream : public Interface {
public:
    void SetStream(iStream* stream, bool owns = true) override { access_.setStream(stream, owns); }
    iStream* GetStream() const override { return access_.stream(); }
    bool HasStream() const override { return GetStream() != nullptr; }
    bool Open() override { return access_.open(mappingEnabled_); }
    void Close() override { access_.close(); }
    bool IsOpen() const override { return access_.isOpen(); }

protected:
    StreamAccess access_{direction};
    bool mappingEnabled_ = false;
};

}  // namespace eng
