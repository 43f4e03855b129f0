/*
 * Tests path handling and a registry of mounted packages, both of which keep process-wide state. A
 * fixture supplies an application package and a writable folder; mount writes a package there and
 * registers it under a priority, and resource reads a path through the registry. The last tests
 * read from two threads while another package is opened and closed.
 */
#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"
#include "framework/lw/base/package/IPackage.h"
#include "framework/lw/base/package/LWPathUtil.h"
#include "framework/lw/base/package/PackageRegistry.h"
#include "support/AppPackage.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/Packages.h"

namespace {

using namespace std::string_literals;

class Paths : public testing::Test {
protected:
    // The registry and the path settings outlive a test, so they are cleared here, while the
    // members, and with them the folder of the mounted packages, still exist.
    ~Paths() override {
        zpk_reset();
        LWPathUtil::reset();
    }

    void mount(const std::string& name, int priority, const test::Files& files) {
        ASSERT_TRUE(zpk_open(name.c_str(), priority, test::writePackage(dir.path(name), files).c_str()));
    }

    static std::string resource(const char* path) {
        unsigned char* buffer = nullptr;
        size_t size = 0;
        if (!zpk_rb(path, &buffer, &size)) return "<failed>";
        // The caller owns the buffer and must free it with delete[]. One zero byte follows the
        // content and is not counted in size.
        const std::unique_ptr<unsigned char[]> owned(buffer);
        EXPECT_EQ(buffer[size], 0);
        return {buffer, buffer + size};
    }

    test::LogCapture log;
    const std::string big = test::noise(10000);
    test::AppPackage app{{{"big", big}, {"empty", ""}}};
    const test::TempDir& dir = app.writable();
};
using RegistryThreaded = Paths;

TEST_F(Paths, MapOntoTheRoots) {
    EXPECT_EQ(LWPathUtil::getAbsolutelyPath("a.lua"), "assets/a.lua");
    EXPECT_EQ(LWPathUtil::getAbsolutelyPath("assets/a.lua"), "assets/a.lua");
    EXPECT_EQ(LWPathUtil::getRelativePath("/x/assets/a.lua"), "assets/a.lua");
    EXPECT_EQ(LWPathUtil::getRelativeWritePath("file://" + dir.path("a")), dir.path("a"));

    const std::string file = LWPathUtil::getAbsolutelyWritePath("a/b/c.txt");
    EXPECT_TRUE(LWPathUtil::makeSureDirectoryPathExists(file) && !LWPathUtil::fileExit(file));
    EXPECT_TRUE(LWPathUtil::saveFileText(file, "abc"));
    // The loaded text has one zero more than was saved, and its length counts it.
    EXPECT_EQ(LWPathUtil::loadFileText(file), "abc\0"s);
    EXPECT_FALSE(LWPathUtil::makeSureDirectoryPathExists(file + "/d"));
    EXPECT_TRUE(LWPathUtil::truncateFile(file) && LWPathUtil::fileSize(file) == 0);
}

TEST_F(Paths, CopiesGoInSteps) {
    EXPECT_EQ(LWPathUtil::apk2fileBegin("big", "copy"), 10000);
    EXPECT_EQ(LWPathUtil::getAppFolderFileSize("big"), 10000);
    // 10000 bytes in steps of 4096 leave 1808 for the third call, which reports 1 for done. A
    // further call finds no copy and gives -1.
    for (const int result : {0, 0, 1, -1}) EXPECT_EQ(LWPathUtil::apk2fileUpdate(4096), result);
    EXPECT_TRUE(dir.read("copy") == big);

    EXPECT_EQ(LWPathUtil::apk2fileUpdate(LWPathUtil::apk2fileBegin("empty")), 1);
    EXPECT_EQ(LWPathUtil::apk2fileBegin("empty", "empty copy"), 0);
    LWPathUtil::apk2fileBegin("big", "next");
    EXPECT_TRUE(dir.has("empty copy")) << "an empty entry needs no update to be complete";
    EXPECT_EQ(LWPathUtil::apk2fileUpdate(LWPathUtil::apk2fileBegin("missing")), -1);
    EXPECT_TRUE(dir.has("missing"));
    EXPECT_EQ(LWPathUtil::apk2fileBegin("big", "no/folder"), 0);
}

TEST_F(Paths, AnUnfinishedOrFailedCopyLeavesNoFile) {
    LWPathUtil::apk2fileBegin("big", "abandoned");
    LWPathUtil::apk2fileUpdate(10);
    // Starting a copy gives up the one still under way, whose partial file must go.
    LWPathUtil::apk2fileBegin("big", "unwritable");
    {
        const test::FileSizeLimit limit(5000);
        EXPECT_EQ(LWPathUtil::apk2fileUpdate(10000), -1);
    }
    const std::string apk = engine::FileUtils::shared().packagePath();
    std::string damaged = test::readFile(apk);
    // Changes the data but no size, so only a check of the content can notice.
    damaged[5000] ^= 1;
    engine::FileUtils::shared().setPackagePath(dir.write("damaged.apk", damaged));
    EXPECT_EQ(LWPathUtil::apk2fileUpdate(LWPathUtil::apk2fileBegin("big", "unreadable")), -1);

    EXPECT_EQ(log.count("apk2file write"), 2u);
    for (const char* name : {"abandoned", "unwritable", "unreadable"}) EXPECT_FALSE(dir.has(name)) << name;
}

TEST_F(RegistryThreaded, TheHighestPackageServesAndKeepsServing) {
    mount("base", 100, {{"a", "base a"}, {"b", "base b"}, {"ui/assets/c", "c"}});
    EXPECT_EQ(resource("a"), "base a");
    mount("update", 200, {{"a", "new a"}, {"b", "new b"}});
    // "a" was read before the update was mounted and stays with base until the cache is cleared.
    // "b" was not, so it comes from the package of higher priority.
    EXPECT_EQ(resource("assets/a") + resource("b") + resource("ui/assets/c"), "base anew bc");
    EXPECT_EQ(zpk_check_version("a"), 100);
    EXPECT_EQ(zpk_rt("Resources/b"), "base b");
    zpk_cache_clear();
    EXPECT_EQ(resource("a"), "new a");
    EXPECT_TRUE(zpk_open("update", 200, "not looked at"));
    zpk_close("update", 200);
    EXPECT_EQ(resource("a"), "base a");

    EXPECT_EQ(LWPathUtil::getFileText("a"), "");
    zpk_init();
    EXPECT_EQ(LWPathUtil::getFileText("a"), "base a");
    EXPECT_EQ(resource("nothing"), "<failed>");
    EXPECT_TRUE(log.contains("zpk read nothing(Resources/nothing) failed!"));
    zpk_reset();
    EXPECT_FALSE(zpk_isopen("base"));
}

TEST_F(RegistryThreaded, ADamagedFileIsNotDelivered) {
    std::string bytes = test::readFile(test::writePackage(dir.path("p"), {{"a", std::string(9000, 'a')}}));
    // The data starts right behind the header, so this spoils the file and leaves the tables
    // alone: the package still opens.
    bytes[zp::kHeaderSize + 10] ^= 0x55;
    ASSERT_TRUE(zpk_open("p", 1, dir.write("p", bytes).c_str()));
    EXPECT_EQ(resource("a"), "<failed>");
    EXPECT_FALSE(zpk_file_extract("a", dir.path("a").c_str()) || dir.has("a"));
}

TEST_F(RegistryThreaded, ExtractionStaysInsideItsFolder) {
    mount("good", 1, {{"ui\\a", "a"}, {"assets/b", "b"}});
    EXPECT_TRUE(zpk_extract("good", dir.path("out/").c_str()));
    EXPECT_EQ(dir.read("out/Resources/ui/a") + dir.read("out/Resources/assets/b"), "ab");
    // Two steps up from out/Resources lead to the folder where "one" and "two" are looked for
    // below. "fine.." only ends in dots and must be extracted although the call as a whole fails.
    mount("evil", 1, {{"../../one", "x"}, {"..\\..\\two", "x"}, {"fine..", "x"}});
    EXPECT_FALSE(zpk_extract("evil", dir.path("out/").c_str()));
    EXPECT_FALSE(dir.has("one") || dir.has("two"));
    EXPECT_TRUE(dir.has("out/Resources/fine.."));
}

TEST_F(RegistryThreaded, ReadsGoOnWhilePackagesComeAndGo) {
    mount("base", 1, {{"a", big}});
    // Both packages carry the same content, so a reader may be served by either and still compare.
    const std::string update = test::writePackage(dir.path("update"), {{"a", big}});
    const auto read = [this] {
        for (int i = 0; i < 200; ++i) ASSERT_TRUE(resource("a") == big);
    };
    const std::jthread first(read), second(read);
    for (int i = 0; i < 50; ++i) {
        zpk_open("update", 2, update.c_str());
        zpk_cache_clear();
        zpk_close("update", 2);
    }
}

TEST_F(RegistryThreaded, ExistenceIsCheckedWhilePackagesComeAndGo) {
    mount("base", 1, {{"a", "a"}});
    const std::string update = test::writePackage(dir.path("update"), {{"b", "b"}});
    const auto check = [] {
        for (int i = 0; i < 20000; ++i) {
            ASSERT_TRUE(zpk_file_existed("a"));
            ASSERT_FALSE(zpk_file_existed("c"));
            // Not checked, because "b" comes and goes with the update while this runs. The thread
            // that mounts it can check.
            zpk_file_existed("assets/b");
        }
    };
    {
        // The inner scope joins the readers before the reset below, which takes away the "a" they
        // insist on.
        const std::jthread first(check), second(check);
        for (int i = 0; i < 50; ++i) {
            zpk_open("update", 2, update.c_str());
            EXPECT_TRUE(zpk_file_existed("b"));
            zpk_close("update", 2);
            EXPECT_FALSE(zpk_file_existed("b"));
        }
    }
    zpk_reset();
    EXPECT_FALSE(zpk_file_existed("a"));
}

}  // namespace
