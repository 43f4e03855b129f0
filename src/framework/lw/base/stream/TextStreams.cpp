/*
 * Reads lines from a stream and writes text to it through the shared access object. Line ends are
 * found by taking a character and seeking back by one when it does not match, which relies on the
 * stream's own position and so on unmapped access, the default here.
 */
#include "framework/lw/base/stream/TextStreams.h"

#include <cstdio>
#include <cstring>

#include "engine/core/Assert.h"

namespace eng {

TextReader::~TextReader() {
    ENGINE_ASSERT(!access_.isOpen());
}

bool TextReader::Eof() const {
    ENGINE_ASSERT(IsOpen());
    return access_.remaining() == 0;
}

char TextReader::ReadChar() {
    char character = 0;
    access_.read(&character, 1);
    return character;
}

bool TextReader::skip(char expected) {
    if (access_.remaining() == 0) return false;
    if (ReadChar() == expected) return true;
    GetStream()->Seek(-1, iStream::SeekCurrent);
    return false;
}

bool TextReader::skipLineEnd() {
    // CR is tried first, so that CR LF counts as one line end.
    const bool hadReturn = skip('\r');
    return skip('\n') || hadReturn;
}

char* TextReader::ReadLine(char* buffer, size_t size) {
    if (!ENGINE_ASSERT(buffer && size > 0)) return buffer;
    while (skipLineEnd()) {
    }
    // With a size of 4, the line "abcdef" comes out as "abc" and then "def".
    size_t length = 0;
    while (!skipLineEnd() && access_.remaining() > 0 && length < size - 1) buffer[length++] = ReadChar();
    buffer[length] = '\0';
    return buffer;
}

TextWriter::~TextWriter() {
    ENGINE_ASSERT(!access_.isOpen());
}

void TextWriter::WriteString(const char* text) {
    if (text) access_.write(text, std::strlen(text));
}

void TextWriter::WriteFormatted(char* buffer, size_t size, const char* format, ...) {
    if (!ENGINE_ASSERT(buffer && format)) return;
    va_list arguments;
    va_start(arguments, format);
    GetVarArgs_A(buffer, size, format, arguments);
    va_end(arguments);
    access_.write(buffer, size);
}

void GetVarArgs_A(char* buffer, size_t size, const char* format, va_list arguments) {
    // vsnprintf leaves the bytes after the terminator alone, and WriteFormatted sends those too.
    std::memset(buffer, 0, size);
    std::vsnprintf(buffer, size, format, arguments);
}

}  // namespace eng
