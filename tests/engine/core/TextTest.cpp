/*
 * Checks the small helpers that read text and bytes, mostly with input that is malformed or too
 * short. Such input gives zeros or a count byte by byte instead of stopping the program, and a
 * failed assertion is logged while the code carries on.
 */
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/ByteCursor.h"
#include "engine/core/Geometry.h"
#include "engine/core/Utf8.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

TEST(Geometry, ReadsBracedTextsAndGivesZerosForOtherShapes) {
    EXPECT_EQ(pointFromString("{ -1.5, +2 }"), Point(-1.5f, 2));
    EXPECT_EQ(rectFromString("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    for (const char* text : {"", "{1}", "{1,2", "{1,2,3}", "1,2", "{a,2}", "{nan,inf}"}) {
        EXPECT_EQ(sizeFromString(text), Size()) << text;
    }
}

TEST(Utf8, RoundTripsEveryLengthAndReplacesBrokenSequencesByteByByte) {
    std::string text;
    // The four characters take one, two, three and four bytes.
    for (const char32_t character : {U'a', U'é', U'汉', U'😀'}) utf8::append(text, character);
    EXPECT_EQ(text, "aé汉😀");
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::lastCharacterSize(text), 4u);

    // In order: a sequence cut short, an overlong zero, a surrogate, a stray continuation byte and
    // a byte that UTF-8 does not use.
    for (const std::string_view broken : {"\xE6\xB1", "\xC0\x80", "\xED\xA0\x80", "\x80", "\xFF"}) {
        EXPECT_EQ(utf8::length(broken), broken.size());
        EXPECT_EQ(utf8::lastCharacterSize(broken), 1u);
    }
}

TEST(ByteCursor, AReadThatDoesNotFitFailsItForGood) {
    const Bytes bytes = {0x34, 0x12, 0xFF};
    ByteCursor cursor(bytes);
    EXPECT_EQ(cursor.read<uint16_t>(), 0x1234);
    EXPECT_TRUE(cursor.ok());
    EXPECT_EQ(cursor.read<uint32_t>(), 0u);
    // One byte is left and would fit, but the failed read before it makes this one give 0 too.
    EXPECT_EQ(cursor.read<uint8_t>(), 0);
    EXPECT_FALSE(cursor.ok());
}

TEST(Assertion, LogsItsMessageAndPlaceAndCarriesOn) {
    const test::LogCapture log;
    EXPECT_FALSE(ENGINE_ASSERT_MSG(1 > 2, "one is not more than two"));
    EXPECT_TRUE(log.contains("Assert failed: one is not more than two"));
    EXPECT_TRUE(log.contains("TextTest.cpp function:TestBody"));
}

}  // namespace
}  // namespace engine
