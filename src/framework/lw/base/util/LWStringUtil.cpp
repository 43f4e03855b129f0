/*
 * Trims, folds, compares, matches, formats, parses and cuts byte strings, keeping no state between
 * calls. The public functions lean on a few local helpers: both case changes shift letters, both
 * affix tests fold a copy, the path functions turn backslashes first, and the number readers share
 * one `sscanf` wrapper. Folding works on ASCII ranges and ignores the locale, so the bytes of
 * multi-byte UTF-8 characters pass unchanged.
 */
#include "framework/lw/base/util/LWStringUtil.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kTrimmed[] = " \t\r";
constexpr size_t kFormatBufferSize = 1024;
constexpr size_t kNotFound = std::string_view::npos;

void shiftLetters(std::string& text, char from, char to) {
    constexpr int kLetters = 26;
    for (char& c : text) {
        if (c >= from && c < from + kLetters) c = static_cast<char>(c - from + to);
    }
}

// Because only the text is folded, an affix that holds an upper-case ASCII letter cannot match
// when `lower` is set.
bool equalsAffix(std::string_view part, std::string_view affix, bool lower) {
    std::string folded(part);
    if (lower) LWStringUtil::toLowerCase(folded);
    return !affix.empty() && folded == affix;
}

std::string withForwardSlashes(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

[[gnu::format(printf, 1, 0)]] std::string formatBounded(const char* pattern, va_list arguments) {
    char buffer[kFormatBufferSize] = {};
    // `vsnprintf` cuts the output to fit and ends it with a NUL. A null pattern leaves the zeroed
    // buffer, which gives an empty string.
    if (pattern) std::vsnprintf(buffer, sizeof buffer, pattern, arguments);
    return buffer;
}

template <class Number>
bool scanNumber(const char* text, const char* pattern, Number& value) {
    return text && std::sscanf(text, pattern, &value) == 1;
}

}  // namespace

void LWStringUtil::trim(std::string& text, bool left, bool right) {
    // When only trimmed characters are present, npos + 1 wraps to 0 and the whole text goes.
    if (right) text.erase(text.find_last_not_of(kTrimmed) + 1);
    if (left) text.erase(0, text.find_first_not_of(kTrimmed));
}

void LWStringUtil::toLowerCase(std::string& text) {
    shiftLetters(text, 'A', 'a');
}

void LWStringUtil::toUpperCase(std::string& text) {
    shiftLetters(text, 'a', 'A');
}

bool LWStringUtil::startsWith(std::string_view text, std::string_view prefix, bool lower) {
    // `substr` stops at the end of the text, so a prefix longer than the text compares unequal.
    return equalsAffix(text.substr(0, prefix.size()), prefix, lower);
}

bool LWStringUtil::endsWith(std::string_view text, std::string_view suffix, bool lower) {
    // The size test must come first, or the subtraction would wrap and `substr` would throw.
    return suffix.size() <= text.size() && equalsAffix(text.substr(text.size() - suffix.size()), suffix, lower);
}

bool LWStringUtil::isEqual(const char* first, const char* second) {
    return first && second && std::strcmp(first, second) == 0;
}

std::string LWStringUtil::standardisePath(std::string_view path) {
    std::string result = withForwardSlashes(path);
    // An empty path becomes "/".
    if (!result.ends_with('/')) result += '/';
    return result;
}

void LWStringUtil::splitFilename(std::string_view qualifiedName, std::string& baseName, std::string& path) {
    const std::string name = withForwardSlashes(qualifiedName);
    // Without a slash, npos + 1 wraps to 0, so the whole name is the base name and the path is
    // empty. "a\b.png" gives "b.png" and "a/".
    const size_t baseStart = name.rfind('/') + 1;
    baseName = name.substr(baseStart);
    path = name.substr(0, baseStart);
}

// Walks text and pattern together, jumping at a '*' to the next place where the character after it
// occurs. For "abxbc" and "a*bc", the star finds the first 'b', 'x' fails against 'c', the star is
// taken again and finds the second 'b', and "bc" completes the match.
bool LWStringUtil::match(std::string text, std::string pattern, bool caseSensitive) {
    if (!caseSensitive) {
        toLowerCase(text);
        toLowerCase(pattern);
    }
    size_t inText = 0;
    size_t inPattern = 0;
    size_t wildcard = kNotFound;
    while (inText < text.size() && inPattern < pattern.size()) {
        if (pattern[inPattern] == '*') {
            wildcard = inPattern++;
            const size_t next = inPattern < pattern.size() ? text.find(pattern[inPattern], inText) : kNotFound;
            // With no character after the star, or none found in the text, the rest of the text is
            // skipped.
            inText = std::min(next, text.size());
        } else if (pattern[inPattern] == text[inText]) {
            ++inPattern;
            ++inText;
        } else if (wildcard == kNotFound) {
            return false;
        } else {
            // Goes back to the star but keeps the text position, so the star searches onward from
            // the mismatch. Reading the star sets `wildcard` again.
            inPattern = wildcard;
            wildcard = kNotFound;
        }
    }
    return inText == text.size() && inPattern == pattern.size();
}

std::string LWStringUtil::formatString(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatBounded(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string LWStringUtil::formatStringUtf8(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatBounded(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string LWStringUtil::itoa(int value) {
    return std::to_string(value);
}

bool LWStringUtil::toInt(const char* text, int& value) {
    return scanNumber(text, "%d", value);
}

bool LWStringUtil::toUnsigned(const char* text, unsigned& value) {
    return scanNumber(text, "%u", value);
}

bool LWStringUtil::toInt16(const char* text, int& value) {
    unsigned bits = 0;
    // `%x` stores an unsigned number, so all 32 bits can be given: "FFFFFFFF" becomes -1.
    if (!scanNumber(text, "%x", bits)) return false;
    value = static_cast<int>(bits);
    return true;
}

bool LWStringUtil::toFloat(const char* text, float& value) {
    return scanNumber(text, "%f", value);
}

bool LWStringUtil::toDouble(const char* text, double& value) {
    return scanNumber(text, "%lf", value);
}

bool LWStringUtil::toBool(const char* text, bool& value) {
    // A leading integer decides first, so "0" is false and "2x" is true; other text goes on to the
    // words.
    if (int number = 0; toInt(text, number)) {
        value = number != 0;
        return true;
    }
    // A null text fails `toInt` and becomes an empty word, which matches neither name.
    std::string word = text ? text : "";
    toLowerCase(word);
    if (word != "true" && word != "false") return false;
    value = word == "true";
    return true;
}

// With "," and a limit of 1, "a,,b,c" gives "a" and "b,c": the second pass has reached the limit
// and takes the whole rest.
std::vector<std::string> LWStringUtil::split(std::string_view text, std::string_view delimiters, unsigned maxSplits) {
    std::vector<std::string> tokens;
    size_t start = 0;
    for (unsigned splits = 0; start != kNotFound; ++splits) {
        const size_t end = text.find_first_of(delimiters, start);
        // Equal only when the text begins with a delimiter, since later starts skip them. That
        // pass adds no token but still raises the count.
        if (end != start) {
            const bool isLast = end == kNotFound || (maxSplits != 0 && splits == maxSplits);
            tokens.emplace_back(text.substr(start, isLast ? kNotFound : end - start));
            if (isLast) break;
        }
        // Skips a whole run of delimiters; when nothing else is left, npos ends the loop.
        start = text.find_first_not_of(delimiters, end);
    }
    return tokens;
}

void LWStringUtil::appendTokens(std::string_view text, std::string_view separators, std::vector<std::string>& tokens) {
    // `split` would turn an empty text into one empty token, so it is not called for one.
    if (!text.empty()) std::ranges::move(split(text, separators), std::back_inserter(tokens));
}

std::list<std::string> LWStringUtil::compare(std::string_view text, std::string_view separator) {
    std::list<std::string> pieces;
    if (separator.empty()) return pieces;
    for (size_t end = text.find(separator); end != kNotFound; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        // Steps over one character, so a longer separator leaves its tail on the next piece:
        // "a::b::c" cut at "::" gives "a" and ":b". What follows the last separator is not
        // returned.
        text.remove_prefix(end + 1);
    }
    return pieces;
}
