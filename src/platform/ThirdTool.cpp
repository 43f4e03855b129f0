#include "platform/ThirdTool.h"

#include <iconv.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>

std::string ThirdTool::md5(const std::string& text) {
    std::array<uint8_t, kDigestSize> digest = {};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) return {};
    std::array<char, 2 * kDigestSize + 1> hex = {};
    convert2hex(digest.data(), hex.data());
    return hex.data();
}

void ThirdTool::convert2hex(const uint8_t* digest, char* output) {
    constexpr char kDigits[] = "0123456789abcdef";
    for (size_t index = 0; index < kDigestSize; ++index) {
        *output++ = kDigits[digest[index] >> 4];
        *output++ = kDigits[digest[index] & 0xF];
    }
    *output = '\0';
}

bool ThirdTool::IConvConvert(const char* fromCode, const char* toCode, const char* input, size_t inputLength,
                             char* output, size_t outputSize) {
    if (!output || outputSize == 0) return false;
    std::fill_n(output, outputSize, '\0');
    if (!fromCode || !toCode || !input) return false;
    iconv_t converter = iconv_open(toCode, fromCode);
    if (reinterpret_cast<intptr_t>(converter) == -1) return false;

    constexpr auto kFailed = static_cast<size_t>(-1);
    char* source = const_cast<char*>(input);  // iconv only reads it
    char* target = output;
    size_t room = outputSize - 1;
    const bool converted = iconv(converter, &source, &inputLength, &target, &room) != kFailed &&
                           iconv(converter, nullptr, nullptr, &target, &room) != kFailed;
    iconv_close(converter);
    if (!converted) std::fill(output, target, '\0');
    return converted;
}

std::string ThirdTool::IConvConvert_GBKToUTF8(const std::string& text) {
    // Two bytes become three at most.
    std::string converted(text.size() * 2 + 1, '\0');
    IConvConvert("gb2312", "utf-8", text.data(), text.size(), converted.data(), converted.size());
    converted.resize(converted.find('\0'));
    return converted;
}
