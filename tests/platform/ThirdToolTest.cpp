/*
 * Checks MD5 digests and character conversion, with input or room that falls short.
 */
#include "platform/ThirdTool.h"

#include <gtest/gtest.h>

namespace {

TEST(ThirdTool, Md5GivesTheStandardsTestValues) {
    EXPECT_EQ(ThirdTool::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ThirdTool::md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // Built by length, because a plain literal would end at the zero byte.
    EXPECT_EQ(ThirdTool::md5(std::string(1, '\0')), "93b885adfe0da089cdf634904fd59f71");
}

TEST(ThirdTool, ConvertsChineseTextOfAnyLength) {
    std::string encoded, expected;
    for (int count = 0; count < 100; ++count) {
        encoded += "\xD6\xD0\xCE\xC4!";
        expected += "中文!";
    }
    // A hundred rounds make 500 bytes of input and 700 of UTF-8, so the result outgrows its
    // source.
    EXPECT_EQ(ThirdTool::IConvConvert_GBKToUTF8(encoded), expected);
    EXPECT_EQ(ThirdTool::IConvConvert_GBKToUTF8("cut \xD6"), "");
}

TEST(ThirdTool, AConversionFailsWholeWhenItCannotBeDone) {
    char output[7];
    // Two characters of three bytes and the closing zero fill all 7 bytes; with room for 6 the
    // call fails.
    EXPECT_TRUE(ThirdTool::IConvConvert("gb2312", "utf-8", "\xD6\xD0\xCE\xC4", 4, output, 7));
    EXPECT_STREQ(output, "中文");
    EXPECT_FALSE(ThirdTool::IConvConvert("gb2312", "utf-8", "\xD6\xD0\xCE\xC4", 4, output, 6));
    EXPECT_STREQ(output, "");
    EXPECT_FALSE(ThirdTool::IConvConvert("no such code", "utf-8", "a", 1, output, 7));
}

}  // namespace
