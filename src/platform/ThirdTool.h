#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/AndroidUtil.h"

/// Digests, text conversion and the application's own update, as scripts see them.
class ThirdTool {
public:
    static constexpr size_t kDigestSize = 16;

    /// 32 lower-case hexadecimal digits.
    static std::string md5(const std::string& text);
    /// Writes `kDigestSize` bytes as twice as many lower-case hexadecimal digits and a NUL.
    static void convert2hex(const uint8_t* digest, char* output);

    /// Converts between two encodings and fills the rest of the output, at least one byte, with zeros. False, with
    /// the output all zeros, when an encoding is unknown, the input is not valid or the result does not fit.
    static bool IConvConvert(const char* fromCode, const char* toCode, const char* input, size_t inputLength,
                             char* output, size_t outputSize);
    /// Empty when the text is not valid GB 2312.
    static std::string IConvConvert_GBKToUTF8(const std::string& text);

    static void downloadApp(const char* url) { AndroidUtil::downloadApp(url); }
    static void clearAppData() { AndroidUtil::clearAppData(); }
    static void setDownloadProgress(int progress) { AndroidUtil::setProgress(progress); }
    static void installAndroidApk(const char* path) { AndroidUtil::installApp(path); }
};
