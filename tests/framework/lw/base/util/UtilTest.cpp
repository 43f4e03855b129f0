/*
 * Pins down by literal results how the string, date, allocator, cipher, ticker and timer helpers
 * behave at their edges. The tests call the helpers directly and share only CallbackTicker, which
 * turns a tick or a timer call into a lambda. The held date tick, the count of allocated bytes and
 * the shared scheduler outlive a single test, so whoever touches them puts them back: by
 * forgetTick, cc_free or killTimer.
 */
#include <gmock/gmock.h>

#include <cfloat>

#include "engine/core/Clock.h"
#include "framework/lw/base/util/CDateTime.h"
#include "framework/lw/base/util/CountedAllocator.h"
#include "framework/lw/base/util/FloatChecks.h"
#include "framework/lw/base/util/HexCipher.h"
#include "framework/lw/base/util/LWStringUtil.h"
#include "framework/lw/base/util/LWTickMrg.h"
#include "framework/lw/base/util/LWTimeAxis.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Strings = std::vector<std::string>;

TEST(StringUtil, TrimsFoldsAndTakesPathsApart) {
    std::string text = " \t a b \r\n";
    // Trimming works on the front alone: the trailing " \r\n" stays, while a text of nothing but
    // blanks becomes empty.
    LWStringUtil::trim(text);
    EXPECT_EQ(text, "a b \r\n");
    LWStringUtil::trim(text = " \r");
    EXPECT_EQ(text, "");
    // '{' follows 'z' in ASCII and the last two bytes are a UTF-8 letter; neither may change.
    LWStringUtil::toUpperCase(text = "az{\xC3\xA9");
    EXPECT_EQ(text, "AZ{\xC3\xA9");

    // The flag folds the text but not the prefix, so a caller has to pass the prefix in lower case
    // already.
    EXPECT_TRUE(LWStringUtil::startsWith("ABCdef", "abc", true));
    EXPECT_FALSE(LWStringUtil::startsWith("ABCdef", "ABC", true));
    EXPECT_FALSE(LWStringUtil::startsWith("", "", false));
    EXPECT_TRUE(LWStringUtil::endsWith("a.PNG", ".png", true));
    EXPECT_FALSE(LWStringUtil::endsWith("g", ".png", true));

    EXPECT_EQ(LWStringUtil::standardisePath("a\\b"), "a/b/");
    std::string path;
    // The name comes out first and the path second; the path has its backslashes turned and keeps
    // its closing slash.
    LWStringUtil::splitFilename("dir\\sub\\f.txt", text, path);
    EXPECT_EQ(path + "|" + text, "dir/sub/|f.txt");
}

TEST(StringUtil, MatchesWildcardsInOnePass) {
    // "*aab" misses "aaab", which a matcher that went back over the text would find, yet "*.png"
    // still gets past the first dot of "a.b.png". A star needs something to match: "*" fails on an
    // empty text and "abc*" on "abc".
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"abc", "a*c", true},       {"abc", "*", true}, {"abc", "abc*", false}, {"aaab", "*aab", false},
        {"a.b.png", "*.png", true}, {"", "*", false},   {"", "", true},         {"a.png", "*.PNG", false}};
    for (const auto& [text, pattern, matches] : cases) {
        EXPECT_EQ(LWStringUtil::match(text, pattern), matches) << text << " " << pattern;
    }
    EXPECT_TRUE(LWStringUtil::match("Hello.png", "*.PNG", false));
}

TEST(StringUtil, Splits) {
    // Each character of the second argument is a separator by itself, and empty pieces are
    // dropped. With a limit of 1, the leading comma is skipped and the rest stays whole, later
    // commas included.
    EXPECT_EQ(LWStringUtil::split(",a,;b,", ",;"), (Strings{"a", "b"}));
    EXPECT_EQ(LWStringUtil::split(",a,,b,", ",", 1), Strings{"a,,b,"});
    // An empty text gives one empty piece, but a text of separators alone gives none.
    EXPECT_EQ(LWStringUtil::split("", ","), Strings{""});
    EXPECT_EQ(LWStringUtil::split(",,", ","), Strings{});
    Strings tokens = {"kept"};
    LWStringUtil::appendTokens("", ",", tokens);
    LWStringUtil::appendTokens(",1,,2", ",", tokens);
    EXPECT_EQ(tokens, (Strings{"kept", "1", "2"}));
    // The whole "::" separates here, the second piece keeps one of its colons, and what follows
    // the last separator is not returned.
    EXPECT_THAT(LWStringUtil::compare("a::b::c", "::"), ElementsAre("a", ":b"));
}

TEST(StringUtil, ReadsAndWritesNumbers) {
    int number = 0;
    // toInt16 reads base 16, so "ff" is 255; toInt skips the leading blank and stops at the first
    // character that is no digit.
    EXPECT_TRUE(LWStringUtil::toInt16("ff", number) && number == 255);
    EXPECT_TRUE(LWStringUtil::toInt(" -12px", number) && number == -12);
    bool flag = false;
    EXPECT_TRUE(LWStringUtil::toBool("TRUE", flag) && flag);
    // A word that is not understood returns false and leaves the flag as it was, which is why it
    // is still true here.
    EXPECT_TRUE(!LWStringUtil::toBool("no", flag) && flag);
    EXPECT_TRUE(LWStringUtil::toBool("0", flag) && !flag);
    EXPECT_EQ(LWStringUtil::formatString("%s", std::string(2000, 'x').c_str()).size(), 1023u);
}

TEST(DateTimeThreaded, TheTickHoldsForEveryThreadUntilTheNext) {
    CDateTime::tickCount();
    const uint64_t tick = CDateTime::current();
    // The clock has to move before the second tickCount: were both ticks equal, the reader below
    // would spin for ever and join would not return.
    engine::Clock::advance(5s);
    EXPECT_EQ(CDateTime::current(), tick);
    EXPECT_GE(CDateTime::current(true), tick + 5000);
    std::thread reader([tick] {
        while (CDateTime::current() == tick) std::this_thread::yield();
    });
    CDateTime::tickCount();
    reader.join();
    CDateTime::forgetTick();
}

TEST(DateTime, NormalisesFieldsAndComparesAcrossZones) {
    // 30 February runs over into 2 March. That is day 31 + 28 + 2 = 61 of the year, and getYday
    // counts from 0, hence 60.
    CDateTime date(2015, 2, 30, 12, 0, 0, 7, 8);
    EXPECT_EQ(date.asString("YYYY-MM-DD nnn"), "2015-03-02 007");
    EXPECT_EQ(date.getDayOfWeek(), 1);
    EXPECT_EQ(date.getYday(), 60);
    // Comparison goes by the time with the zone added, so eight hours more on the total weigh as
    // much as zone 8.
    EXPECT_TRUE(date == CDateTime(date.getTotalMills() + 8 * 3600 * 1000));
    const CInterval month(30, 0, 0, 0, 0);
    // Thirty days are 2,592,000,000 ms, more than a signed 32-bit number holds.
    EXPECT_EQ((date + month - date).getTotalMills(), 2592000000);
    EXPECT_TRUE(date - month < date);
    // Unlike a day too many, 1000 milliseconds are refused, and the date is left with a total and
    // a zone offset that cancel out.
    EXPECT_FALSE(date.init(2015, 1, 1, 0, 0, 0, 1000, 8));
    EXPECT_EQ(date.getTotalMills() + date.getTimeZoneMills(), 0u);
}

TEST(DateTime, ParsesAndPrintsWholeTexts) {
    CDateTime date(uint64_t{0});
    ASSERT_TRUE(date.parse("2016-07-09 08:05:59"));
    // In turn: month 13, a year before 1970, hour 24, one digit where two are due, and letters for
    // digits. None may alter the date, as the check after the loop shows.
    for (const char* bad : {"2016-13-09 08:05:59", "1969-07-09 08:05:59", "2016-07-09 24:05:59", "2016-07-09 08:05:5",
                            "2016-07-09 xx:05:59"}) {
        EXPECT_FALSE(date.parse(bad)) << bad;
    }
    EXPECT_FALSE(date.parse("016", "YYY"));
    EXPECT_EQ(date.asString(), "2016-07-09 08:05:59");
    // Fields that the format does not name keep their values, so month, day and time are still
    // those of the first parse. Showing zone 2 then turns hour 8 into 10.
    ASSERT_TRUE(date.parse("21/250", "YY/nnn"));
    date.setShowTimeZone(2);
    EXPECT_EQ(date.asString("YYYY M/D h:m:s.nnn"), "2021 7/9 10:5:59.250");

    CInterval span;
    ASSERT_TRUE(span.parse("02 03:04:05.006", "DD hh:mm:ss.nnn"));
    // 2 days are 172,800,000 ms, 3 hours 10,800,000, 4 minutes 240,000, and 5.006 seconds 5,006.
    EXPECT_EQ(span.getTotalMills(), 183845006);
    // Two letters are a least width when printing: 102 days take three digits.
    EXPECT_EQ((span + CInterval(100, 0, 0, 0, 0)).asString("DD hh:mm:ss.nnn"), "102 03:04:05.006");
    EXPECT_FALSE(span.parse("60", "mm"));
    EXPECT_EQ(span.asString(std::string(200, '-')).size(), 99u);
}

TEST(CountedAllocator, CountsAlignsAndRefusesOverflow) {
    const size_t before = countedBytes();
    void* block = cc_calloc("test", 4, 8);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
    std::strcpy(static_cast<char*>(block), "kept");
    block = cc_realloc("test", block, 5000);
    // A refused request returns null and leaves the old block with its content and its count, so
    // the caller still owns it.
    EXPECT_EQ(cc_realloc("test", block, SIZE_MAX - 1), nullptr);
    // The product wraps round: with 64 bits, (2^63 + 1) * 2 leaves 2, which an unchecked
    // multiplication would allocate.
    EXPECT_EQ(cc_calloc("test", SIZE_MAX / 2 + 2, 2), nullptr);
    EXPECT_STREQ(static_cast<char*>(block), "kept");
    EXPECT_EQ(countedBytes(), before + 5000);
    cc_free("test", block);
    EXPECT_EQ(countedBytes(), before);
    EXPECT_TRUE(cc_isinvalidf(NAN) && cc_isinvalidf(-INFINITY) && !cc_isinvalidf(FLT_MAX));
}

TEST(HexCipher, GivesThePublishedXxteaResults) {
    struct Case {
        uint32_t key[4];
        char plain[9];
        const char* cipher;
    };
    const Case cases[] = {
        {{}, {}, "AB043705808C5D57"},
        {{0x08040201, 0x80402010, 0xF8FCFEFF, 0x80C0E0F0}, {}, "D1E78BE2C746728A"},
        {{0x08040201, 0x80402010, 0xF8FCFEFF, 0x80C0E0F0}, "\xFF\xFE\xFC\xF8\xF0\xE0\xC0\x80", "8C3707C01C7FCCC4"}};
    for (const auto& [key, plain, cipher] : cases) {
        // Eight bytes become sixteen hex digits and a terminator. Decoding needs nine of these
        // places, for the bytes and the zero put after them.
        char output[17];
        ASSERT_TRUE(tea_encode(output, plain, 8, key));
        EXPECT_STREQ(output, cipher);
        ASSERT_TRUE(tea_decode(output, cipher, 16, key));
        EXPECT_EQ(std::string(output, 9), std::string(plain, 9));
    }
}

TEST(HexCipher, DecodingStaysWithinTheGivenLength) {
    const uint32_t key[] = {1, 2, 3, 4};
    std::string text(tea_len(13, true), '?');
    // XXTEA works on at least two 32-bit words, so four bytes are too few.
    EXPECT_FALSE(tea_encode(text.data(), "four", 4, key));
    ASSERT_TRUE(tea_encode(text.data(), "thirteen long", 13, key));
    // Thirteen bytes are padded to 16, which makes 32 digits. Writing over the terminator lets
    // more valid digits follow, so only the length passed can stop the decoder.
    text.replace(32, 1, std::string(40, 'A'));
    std::string output(40, '#');
    ASSERT_TRUE(tea_decode(output.data(), text.c_str(), 32, key));
    // Three zeros of padding and a terminator follow the text; the 23 marks behind them must be
    // untouched.
    EXPECT_EQ(output, std::string("thirteen long\0\0\0\0", 17) + std::string(23, '#'));
    EXPECT_FALSE(tea_decode(output.data(), "00112233445566GG", 16, key));
    EXPECT_FALSE(tea_decode(output.data(), "0011", 16, key));
}

struct CallbackTicker : ITicker {
    explicit CallbackTicker(std::function<void()> callback) : onTick(std::move(callback)) {}
    void tick(int) override { onTick(); }
    void onTimer(float) { onTick(); }
    std::function<void()> onTick;
};

TEST(TickManager, ArrivalsJoinThePassAndRemovalsWaitForItsEnd) {
    LWTickMrg manager;
    std::string order;
    CallbackTicker late([&] { order += 'c'; });
    CallbackTicker leaving([&] { order += 'b'; });
    auto doomed = std::make_unique<CallbackTicker>([&] { order += 'x'; });
    CallbackTicker first([&] {
        order += 'a';
        manager.registerTick(&late);
        doomed.reset();
    });
    // Registering first twice must not make it tick twice.
    for (ITicker* ticker : {&first, &leaving, doomed.get(), &first}) manager.registerTick(ticker);
    // The removal is carried out at the end of the pass, and registering again before then does
    // not cancel it. So pass one gives "abc", with late joining and the destroyed ticker left out,
    // and pass two gives "ac".
    manager.unRegisterTick(&leaving);
    manager.registerTick(&leaving);
    manager.tick(16);
    manager.tick(16);
    EXPECT_EQ(order, "abcac");
}

TEST(TimeAxis, TimersRunUntilKilled) {
    LWTimeAxis axis;
    int calls = 0;
    CallbackTicker target([&] { ++calls; });
    axis.setTimer(&target, &CallbackTicker::onTimer, 500, 0);
    // Five frames of a quarter second make 1.25 s, enough for two calls at 500 ms but not for a
    // third. The count of 0 sets no end to the calls.
    for (int frame = 0; frame < 5; ++frame) engine::Scheduler::shared().update(0.25f);
    axis.killTimer(&target, &CallbackTicker::onTimer);
    engine::Scheduler::shared().update(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
