#pragma once

#include <cstdarg>

#include "framework/lw/base/stream/StreamAccess.h"

namespace eng {

class iTextReader : public iStreamReader {
public:
    /// 0 at the end.
    virtual char ReadChar() = 0;
    /// The next line, terminated and without its LF, CR or CR LF; empty at the end of the stream. Empty lines are
    /// skipped, and the rest of a line that does not fit is the next line.
    virtual char* ReadLine(char* buffer, size_t size) = 0;
};

class iTextWriter : public iStreamWriter {
public:
    virtual void WriteChar(unsigned char character) = 0;
    /// Without a terminator.
    virtual void WriteString(const char* text) = 0;
    /// Formats into the buffer and writes all `size` bytes of it: the text, then zeros.
    [[gnu::format(printf, 4, 5)]] virtual void WriteFormatted(char* buffer, size_t size, const char* format, ...) = 0;
};

/// To be closed before it is destroyed.
class TextReader : public WithStream<iTextReader, iStream::AccessRead> {
public:
    ~TextReader() override;

    bool Eof() const override;
    char ReadChar() override;
    char* ReadLine(char* buffer, size_t size) override;

private:
    /// Consumes the next character when it is the given one.
    bool skip(char expected);
    bool skipLineEnd();
};

/// To be closed before it is destroyed.
class TextWriter : public WithStream<iTextWriter, iStream::AccessWrite> {
public:
    ~TextWriter() override;

    void WriteChar(unsigned char character) override { access_.write(&character, 1); }
    void WriteString(const char* text) override;
    [[gnu::format(printf, 4, 5)]] void WriteFormatted(char* buffer, size_t size, const char* format, ...) override;
};

/// Formats into the buffer, terminator included, and fills the rest of it with zeros.
[[gnu::format(printf, 3, 0)]] void GetVarArgs_A(char* buffer, size_t size, const char* format, va_list arguments);

}  // namespace eng
