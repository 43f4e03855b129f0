#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for byte strings. Only ASCII letters are case-folded. Safe to use from any thread.
class LWStringUtil {
public:
    static inline const std::string BLANK;

    /// Removes spaces, tabs and carriage returns, but not line feeds.
    static void trim(std::string& text, bool left = true, bool right = true);
    static void toLowerCase(std::string& text);
    static void toUpperCase(std::string& text);

    /// False for an empty affix. `lower` folds the text only, not the affix.
    static bool startsWith(std::string_view text, std::string_view prefix, bool lower = true);
    static bool endsWith(std::string_view text, std::string_view suffix, bool lower = true);
    /// False when either is null.
    static bool isEqual(const char* first, const char* second);

    /// Forward slashes only, and one at the end.
    static std::string standardisePath(std::string_view path);
    /// `path` keeps its last slash.
    static void splitFilename(std::string_view qualifiedName, std::string& baseName, std::string& path);

    /// Matches with '*' wildcards in a single pass: the text is never rescanned ("aaab" fails "*aab"), and a
    /// wildcard at the end needs at least one character ("abc" fails "abc*").
    static bool match(std::string text, std::string pattern, bool caseSensitive = true);

    /// The output is cut to 1,023 bytes.
    [[gnu::format(printf, 1, 2)]] static std::string formatString(const char* pattern, ...);
    [[gnu::format(printf, 1, 2)]] static std::string formatStringUtf8(const char* pattern, ...);
    static std::string itoa(int value);

    /// Each skips leading white space and ignores trailing text; a failure leaves `value` untouched.
    static bool toInt(const char* text, int& value);
    static bool toUnsigned(const char* text, unsigned& value);
    /// Reads base 16.
    static bool toInt16(const char* text, int& value);
    static bool toFloat(const char* text, float& value);
    static bool toDouble(const char* text, double& value);
    /// Takes an integer, or "true" or "false" in any case.
    static bool toBool(const char* text, bool& value);

    /// Cuts at any of the delimiters, at most `maxSplits` times (0 is no limit; a leading delimiter counts as one).
    /// No token is empty, except the single one that an empty text gives.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters, unsigned maxSplits = 0);
    /// Appends the non-empty pieces between any of the separators; an empty text appends nothing.
    static void appendTokens(std::string_view text, std::string_view separators, std::vector<std::string>& tokens);
    /// The pieces before each occurrence of the separator, of which only the first character is dropped.
    static std::list<std::string> compare(std::string_view text, std::string_view separator);
};
