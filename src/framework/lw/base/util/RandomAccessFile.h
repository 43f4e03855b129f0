#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Bytes.h"

/// An open regular file, read and written by offset. Every transfer is complete or reported as failed.
class RandomAccessFile {
public:
    enum class Mode { Read, Update, Create };

    /// `Update` needs the file to exist; `Create` makes or empties it.
    RandomAccessFile(const std::string& path, Mode mode);
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;
    ~RandomAccessFile();

    explicit operator bool() const { return descriptor_ >= 0; }

    /// 0 when the file is not open.
    uint64_t size() const;
    [[nodiscard]] bool read(uint64_t offset, std::span<uint8_t> target) const;
    /// Nothing is allocated for a range that the file does not hold.
    std::optional<engine::Bytes> read(uint64_t offset, uint64_t count) const;
    [[nodiscard]] bool write(uint64_t offset, engine::ByteSpan bytes);
    /// Extends the file with zeros when it is shorter.
    [[nodiscard]] bool growTo(uint64_t length);
    /// Returns once what was written is on the device.
    [[nodiscard]] bool sync();

    /// Overwrites the file in place, without waiting for the device.
    static bool save(const std::string& path, engine::ByteSpan bytes);

private:
    int descriptor_ = -1;
};
