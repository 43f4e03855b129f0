#pragma once

#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/core/Bytes.h"

namespace engine {

static_assert(std::endian::native == std::endian::little, "files and frames are read without swapping bytes");

/// Reads little-endian fields from bytes that came from outside. A read that does not fit gives zero or nothing and
/// fails the cursor for good, so a parser can read a whole record and check `ok` once.
class ByteCursor {
public:
    explicit ByteCursor(ByteSpan bytes) : bytes_(bytes) {}

    template <class T>
    T read() {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        T value{};
        const ByteSpan field = take(sizeof value);
        if (!field.empty()) std::memcpy(&value, field.data(), sizeof value);
        return value;
    }

    ByteSpan take(size_t count) {
        if (count > remaining()) {
            fail();
            return {};
        }
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    std::string_view takeText(size_t count) { return asText(take(count)); }
    void skip(size_t count) { take(count); }

    void fail() {
        ok_ = false;
        position_ = bytes_.size();
    }

    bool ok() const { return ok_; }
    size_t position() const { return position_; }
    size_t remaining() const { return bytes_.size() - position_; }

private:
    ByteSpan bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

}  // namespace engine
