/*
 * Runs file lookup, atomic writing, zip reading, user defaults and settings against real files
 * that the tests write first. Input goes into a temporary folder or an app package, the code under
 * test reads it, and the outcome is compared as text or counted in a captured log. FileUtils and
 * UserDefaults are shared objects, so what one step sets on them is still there for the next. The
 * order of steps inside a test therefore matters, above all where reset() separates setting a
 * value from reading it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/io/DiskFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefaults.h"
#include "engine/io/ZipReader.h"
#include "support/AppPackage.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Turns a failed read into a marker text, so that one string comparison tells a file that is
// absent from one that is empty, which gives "".
std::string textOf(std::string_view path) {
    const auto bytes = FileUtils::shared().read(path);
    return bytes ? std::string(asText(*bytes)) : "<missing>";
}

// Joins 0, 1, 2 and so on without separators, so that shifted or swapped parts of a long text
// rarely look alike. The last number may be cut: a size of 11 appends up to "10", giving 12
// characters, and returns "01234567891".
std::string countingText(size_t size) {
    std::string text;
    for (int number = 0; text.size() < size; ++number) text += std::to_string(number);
    return text.substr(0, size);
}

// Claims to have any path and answers with the path it was asked for, which lets a test see both
// that the fallback was reached and under which name.
struct EchoFallback : FileFallback {
    std::optional<Bytes> read(const std::string& path) override { return toBytes("fallback " + path); }
    bool exists(const std::string&) override { return true; }
};

TEST(FileUtils, LooksOnDiskOrInThePackageAndThenInTheFallback) {
    const test::AppPackage app({{"ui/a.txt", "packed"}, {"empty", ""}});
    FileUtils& files = FileUtils::shared();
    // Has to be checked before setFallback, since EchoFallback would answer for this name too.
    EXPECT_EQ(textOf("b.txt"), "<missing>");
    EXPECT_FALSE(files.exists("b.txt"));

    files.setFallback(std::make_shared<EchoFallback>());
    // "b.txt" reaches the fallback as "assets/b.txt", while the last two rows stay missing
    // although the fallback claims any path: a path in the writable folder is not passed on. The
    // folder itself does not count as a file.
    const std::pair<std::string, std::string> cases[] = {
        {"ui/a.txt", "packed"},
        {"assets/ui/a.txt", "packed"},
        {"empty", ""},
        {"b.txt", "fallback assets/b.txt"},
        {app.writable().write("c.txt", "on disk"), "on disk"},
        {app.writable().path("none.txt"), "<missing>"},
        {app.writable().path(), "<missing>"},
    };
    for (const auto& [path, content] : cases) {
        EXPECT_EQ(textOf(path), content) << path;
        EXPECT_EQ(files.exists(path), content != "<missing>") << path;
    }
}

TEST(FileUtilsThreaded, ReadersOfOnePackageDoNotDisturbEachOther) {
    const test::Files contents = {{"a", countingText(50'000)}, {"b", std::string(70'000, 'b')}};
    const test::AppPackage app(contents);
    // Declared after the contents and the package, so the threads are joined by their destructors
    // before the data they read goes away.
    std::vector<std::jthread> readers;
    for (const auto& file : contents) {
        readers.emplace_back([&file] {
            // Compares inside ASSERT_TRUE so that a mismatch does not print texts of 50,000
            // characters or more. A failed assertion returns from the lambda and so ends this
            // reader alone.
            for (int round = 0; round < 50; ++round) ASSERT_TRUE(textOf(file.first) == file.second);
        });
    }
}

TEST(DiskFile, AnAtomicWriteReplacesTheFileOrLeavesNothingBehind) {
    const test::TempDir folder;
    // The old text is longer than the new one, so a write that went over it in place would leave a
    // tail behind.
    EXPECT_TRUE(writeFileAtomically(folder.write("a", "old and longer"), asBytes("new")));
    EXPECT_EQ(folder.read("a"), "new");

    // Writing a file inside makes "taken" a folder, which a file cannot replace. The folder then
    // holds just "a" and "taken"; a temporary file left over from the failed write would make
    // three.
    folder.write("taken/inside", "");
    EXPECT_FALSE(writeFileAtomically(folder.path("taken"), asBytes("new")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(ZipReader, ReadsAnEntryInSteps) {
    const test::TempDir folder;
    const std::string content = countingText(10'000);
    const auto zip = ZipReader::open(test::writeZip(folder.path("z"), {{"in/a", content}, {"out/b", "b"}}), "in/");
    // The prefix given to open() hides entries outside it, yet it is not stripped: the entry
    // inside is still asked for as "in/a".
    EXPECT_FALSE(zip->openEntry("out/b"));
    ASSERT_EQ(zip->openEntry("in/a"), 10'000u);

    Bytes buffer(6000);
    ASSERT_TRUE(zip->read(buffer));
    EXPECT_EQ(asText(buffer), content.substr(0, 6000));
    // Only 4,000 bytes are left for a buffer of 6,000. The read must fail without using them up,
    // because the next one expects to start at 6,000.
    EXPECT_FALSE(zip->read(buffer));
    buffer.resize(4000);
    ASSERT_TRUE(zip->read(buffer));
    EXPECT_EQ(asText(buffer), content.substr(6000));
}

TEST(ZipReader, DamageIsReportedByNameAndNeverReadAsContent) {
    const test::TempDir folder;
    const std::string content = countingText(300);
    const std::string whole = test::readFile(test::writeZip(folder.path("z"), {{"entry", content}}));
    test::LogCapture log;
    // The directory of a zip file stands at its end, so the first half alone cannot be opened.
    EXPECT_FALSE(ZipReader::open(folder.write("cut.zip", whole.substr(0, whole.size() / 2))));
    EXPECT_EQ(log.count("cut.zip"), 1u);

    // Changes one byte at a time. Some bytes may not matter to the content, so a read may still
    // succeed, but then it has to give exactly the original text.
    for (size_t index = 0; index < whole.size(); ++index) {
        std::string damaged = whole;
        damaged[index] ^= 0x55;
        const auto zip = ZipReader::open(folder.write("flipped.zip", damaged));
        const auto bytes = zip ? zip->readEntry("entry") : std::nullopt;
        EXPECT_TRUE(!bytes || asText(*bytes) == content) << index;
    }
    EXPECT_TRUE(log.contains("entry in " + folder.path("flipped.zip") + " is damaged"));
}

TEST(UserDefaults, EveryKindIsOnDiskAsSoonAsItIsSet) {
    const test::AppPackage app;
    UserDefaults& defaults = UserDefaults::shared();
    // Serves as both key and value. The s suffix keeps the zero byte inside the string, and \xFF
    // makes it invalid as UTF-8, next to markup characters and line breaks.
    const std::string awkward = " <a b=\"&#65;\">\r\n\t%41 中\xFF\0 "s;
    defaults.setBool("Test.lua", true);
    defaults.setBool("off", false);
    defaults.setInteger("integer", INT_MIN);
    defaults.setFloat("float", 0.1f);
    defaults.setDouble("double", 1.0 / 3);
    defaults.setString(awkward, awkward);
    defaults.setString("empty", "");
    // No flush() comes before this, so the values read below depend on what the setters saved by
    // themselves.
    defaults.reset();

    EXPECT_TRUE(defaults.getBool("Test.lua"));
    // The default differs from the stored value; otherwise a lost entry would go unnoticed.
    EXPECT_FALSE(defaults.getBool("off", true));
    EXPECT_EQ(defaults.getInteger("integer"), INT_MIN);
    EXPECT_EQ(defaults.getFloat("float"), 0.1f);
    EXPECT_EQ(defaults.getDouble("double"), 1.0 / 3);
    EXPECT_EQ(defaults.getString(awkward), awkward);
    EXPECT_EQ(defaults.getString("empty", "fallback"), "");
    EXPECT_EQ(defaults.getString("missing", "fallback"), "fallback");
    // An entry that exists but does not hold an integer gives the default.
    EXPECT_EQ(defaults.getInteger("Test.lua", 7), 7);
}

TEST(UserDefaults, EveryDamagedFileIsKeptAside) {
    const test::AppPackage app;
    const std::pair<std::string, std::string> cases[] = {
        {"<userDefaults><entry key=\"a\" val", ".damaged"}, {"<other/>", ".damaged2"}, {"", ".damaged3"}};
    // The rounds share one folder, so the suffixes count up and depend on the order of the table.
    for (const auto& [content, suffix] : cases) {
        test::LogCapture log;
        app.writable().write(UserDefaults::kFileName, content);
        UserDefaults::shared().reset();
        // Saves a new file under the usual name, which must not cost the damaged one its content.
        UserDefaults::shared().setInteger("a", 1);
        EXPECT_EQ(log.count(UserDefaults::kFileName), 1u);
        EXPECT_TRUE(app.writable().has(UserDefaults::kFileName + suffix));
        EXPECT_EQ(app.writable().read(UserDefaults::kFileName + suffix), content);
    }
}

TEST(UserDefaults, AFailedSaveIsReportedAndCanBeRepeated) {
    const test::AppPackage app;
    test::LogCapture log;
    // The folder "later" does not exist yet, so the save inside setInteger fails while the value
    // stays in memory. Writing "later/other" creates the folder, and flush() can then save that
    // value.
    FileUtils::shared().setWritableRoot(app.writable().path("later"));
    UserDefaults::shared().setInteger("a", 1);
    EXPECT_TRUE(log.contains("cannot save"));

    app.writable().write("later/other", "");
    EXPECT_TRUE(UserDefaults::shared().flush());
    UserDefaults::shared().reset();
    EXPECT_EQ(UserDefaults::shared().getInteger("a"), 1);
}

TEST(Settings, ComeFromThePackageAndNeverReachTheLog) {
    // A byte order mark, a comment, mixed line ends and a last line without one. The value of
    // "key" runs from the first equals sign to the line end, less the outer spaces, so it keeps
    // its own "=" and "#".
    const test::Files assets = {{Settings::kFileName, "\xEF\xBB\xBF# a = 1\r\n key = a=b #c \r\n\nsecret\nlast=1"}};
    const test::AppPackage app(assets);
    test::LogCapture log;
    const Settings settings = Settings::load();
    EXPECT_EQ(settings.get("key"), "a=b #c");
    EXPECT_EQ(settings.get("last"), "1");
    EXPECT_EQ(settings.get("# a", "none"), "none");
    // "secret" is the fourth line, counting the empty third. The message gives its place and not
    // its text.
    EXPECT_EQ(log.lines(), std::vector{"settings.conf:4: expected name = value"s});
}

}  // namespace
}  // namespace engine
