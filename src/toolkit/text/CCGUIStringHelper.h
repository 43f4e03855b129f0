#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace CCGUI {

inline constexpr char kDefaultFontName[] = "WRYH.ttf";
inline constexpr float kDefaultFontSize = 20;

/// A text measured character by character, in whole pixels.
struct StringEntity {
    std::string text;
    std::string fontName;
    float fontSize = 0;
    /// The sum of the characters' widths, which is not quite the width of the whole.
    float width = 0;
    float height = 0;
    std::vector<int32_t> charLengths;
    std::vector<float> charWidths;
};

/// UTF-8 text as the toolkit counts it: a character of one byte counts 1, and a longer one, being about twice as wide,
/// counts 2. Every walk ends at the first byte that starts no character. A null text is empty.
class CCGUIStringHelper {
public:
    /// 1 to 6; 0 when no whole character starts there.
    static int getUTF8CharacterLength(const char* text, int remainingBytes);
    static int getUTF8CharacterCount(const char* text);
    /// The leading part that reaches `count`; a character that would pass it is left out when `before` is set. Empty
    /// when the whole text does not reach it.
    static std::string getUTF8Sub(const char* text, int count, bool before);
    /// Replaces the vector's content with each character's length in bytes, unless the text is null.
    static void getUTF8StringSplitInfo(const char* text, std::vector<int32_t>& lengths);

    static engine::Size getTextSize(std::string_view text, const std::string& fontName, float size);
    static void generateEntity(const char* text, const std::string& fontName, float size, StringEntity& entity);
    /// The text's width in whole pixels; 0 when the font cannot be had.
    static int _cacheFontWidth(std::string_view text, const std::string& fontName, float size);

    /// Appends the pieces between any of the separators, leaving out empty ones.
    static void split(const char* text, const char* separators, std::vector<std::string>& tokens);

    /// Empty when the text is not valid GB 2312.
    static std::string iconvGBKToUTF8(const char* text);
    static bool iconvConverter(const char* fromCode, const char* toCode, const char* input, size_t inputLength,
                               char* output, size_t outputSize);
};

}  // namespace CCGUI
