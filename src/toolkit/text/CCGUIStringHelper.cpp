/*
 * Counts, cuts and measures UTF-8 text by character, and wraps tokenizing and charset conversion.
 * Counting, cutting and generateEntity rest on the byte lengths from characterLengths, which ends
 * at the first malformed or cut-off character, so what follows it is neither counted nor measured.
 * Counts are in units of weight, not in characters: 1 for a single byte and 2 for anything longer.
 */
#include "toolkit/text/CCGUIStringHelper.h"

#include <algorithm>
#include <bit>

#include "framework/lw/base/util/LWStringUtil.h"
#include "framework/lw/text/FontCache.h"
#include "platform/ThirdTool.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr int kLongestCharacter = 6;

int weightOf(int length) {
    return length == 1 ? 1 : 2;
}

std::vector<int32_t> characterLengths(const char* text) {
    std::vector<int32_t> lengths;
    for (std::string_view rest = textOrEmpty(text); !rest.empty();
         rest.remove_prefix(static_cast<size_t>(lengths.back()))) {
        const auto remaining = static_cast<int>(std::min<size_t>(rest.size(), kLongestCharacter));
        const int length = CCGUIStringHelper::getUTF8CharacterLength(rest.data(), remaining);
        if (length == 0) break;
        lengths.push_back(length);
    }
    return lengths;
}

}  // namespace

int CCGUIStringHelper::getUTF8CharacterLength(const char* text, int remainingBytes) {
    if (!text || remainingBytes < 1) return 0;
    // The leading one bits give the length: 0xE4 is 11100100, so 3 bytes. None means a single
    // byte.
    const int length = std::countl_one(static_cast<uint8_t>(text[0]));
    if (length == 0) return 1;
    // A single leading one marks a continuation byte, which cannot start a character. A length
    // beyond the remaining bytes means that the text is cut off.
    if (length == 1 || length > std::min(remainingBytes, kLongestCharacter)) return 0;
    const auto continues = [](char byte) { return std::countl_one(static_cast<uint8_t>(byte)) == 1; };
    return std::all_of(text + 1, text + length, continues) ? length : 0;
}

int CCGUIStringHelper::getUTF8CharacterCount(const char* text) {
    int count = 0;
    for (const int length : characterLengths(text)) count += weightOf(length);
    return count;
}

std::string CCGUIStringHelper::getUTF8Sub(const char* text, int count, bool before) {
    // Without this, a count of 0 with `before` off would return the first character.
    if (count == 0) return {};
    int total = 0;
    const char* end = text;
    for (const int length : characterLengths(text)) {
        total += weightOf(length);
        // With a one-byte character, then a three-byte one, and a count of 2, the total goes from
        // 1 to 3: `before` stops after the first, otherwise both are returned.
        if (total > count && before) return {text, end};
        end += length;
        if (total >= count) return {text, end};
    }
    // A text lighter than the count gives an empty string, not the whole text.
    return {};
}

void CCGUIStringHelper::getUTF8StringSplitInfo(const char* text, std::vector<int32_t>& lengths) {
    // Null leaves the caller's vector as it was.
    if (text) lengths = characterLengths(text);
}

Size CCGUIStringHelper::getTextSize(std::string_view text, const std::string& fontName, float size) {
    return measureText(fontName, size, text);
}

void CCGUIStringHelper::generateEntity(const char* text, const std::string& fontName, float size,
                                       StringEntity& entity) {
    entity = {std::string(textOrEmpty(text)), fontName, size, 0, 0, characterLengths(text), {}};
    // Views the entity's own copy, so entity.text must not change during the loop.
    std::string_view rest = entity.text;
    for (const int length : entity.charLengths) {
        const Size extent = getTextSize(rest.substr(0, static_cast<size_t>(length)), entity.fontName, size);
        rest.remove_prefix(static_cast<size_t>(length));
        entity.charWidths.push_back(extent.width);
        entity.width += extent.width;
        entity.height = std::max(entity.height, extent.height);
    }
}

int CCGUIStringHelper::_cacheFontWidth(std::string_view text, const std::string& fontName, float size) {
    return truncate(font_query_width(fontName, size, text));
}

void CCGUIStringHelper::split(const char* text, const char* separators, std::vector<std::string>& tokens) {
    LWStringUtil::appendTokens(textOrEmpty(text), textOrEmpty(separators), tokens);
}

std::string CCGUIStringHelper::iconvGBKToUTF8(const char* text) {
    return ThirdTool::IConvConvert_GBKToUTF8(std::string(textOrEmpty(text)));
}

bool CCGUIStringHelper::iconvConverter(const char* fromCode, const char* toCode, const char* input, size_t inputLength,
                                       char* output, size_t outputSize) {
    return ThirdTool::IConvConvert(fromCode, toCode, input, inputLength, output, outputSize);
}

}  // namespace CCGUI
