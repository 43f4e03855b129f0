/*
 * Checks how config files are read: raw binary through a reader, typed binary records, and XML
 * handed to a callback. Each test launches the client with its own small files, whose bytes are
 * written out as little-endian numbers and length-prefixed texts.
 */
#include <tinyxml2.h>

#include "framework/lw/base/config/LWConfigManager.h"
#include "framework/lw/base/config/XMLLoader.h"
#include "support/Client.h"

namespace test {
namespace {

using namespace std::string_literals;
using Config = ClientTest;

TEST_F(Config, ReadersLastUntilTheClientStops) {
    // The bytes 1 2 0 0 make 0x201, which is 513; then 2 0 is the length of "hi".
    launch({.base = {{"a.bin", "\1\2\0\0\2\0hi"s}, {"empty.bin", ""}}});
    run(R"(
        local manager = LWConfigManager:shareConfigManager()
        reader = manager:LoginConfigReader("a.bin")
        note(manager:LoginConfigReader("missing.bin"), manager:LoginConfigReader("empty.bin"):ReadUInt())
    )");
    frames();
    run("note(reader:ReadUInt(), reader:ReadString(), reader:Eof()) client:restart() note(tolua.isnull(reader))");
    EXPECT_EQ(notes(), "nil 0 513 hi true true");
}

TEST_F(Config, RecordsAreReadByTypeAndOnlyWhenComplete) {
    // The record's key is 7, and "a" and "b" share it: the first one read stays in the map.
    const auto game = [](const std::string& text) { return "\7\0\0\0\1\0\0\0\1\0"s + text + "\2\0\0\0\0\0\3\0\0\0"s; };
    const std::string login = "\5\0\0\0\1\0n"s + std::string(16, '\1') + "\0\0\1\0z"s;
    // The count claims far more records than follow, and the last one breaks off after its key 8.
    // Reading must stop there and keep what was complete.
    launch({.base = {{"games", "\xFF\xFF\xFF\x7F" + game("a") + game("b") + "\x08\0\0\0"s},
                     {"logins", "\1\0\0\0"s + login}}});
    const auto read = [](const char* file, const char* type) {
        eng::BinaryReader* reader = LWConfigManager::shareConfigManager()->LoginConfigReader(file);
        return LWConfigBaseRead::shareConfigBaseRead()->ReadConfigBack(reader, type);
    };
    const ConfigRecords games = read("games", "1112");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(dynamic_cast<LWLoginGame&>(*games.at(7)).firstText, "a");
    EXPECT_EQ(dynamic_cast<LWLoginGame&>(*games.at(7)).thirdNumber, 3u);
    EXPECT_EQ(dynamic_cast<LWLoginConfig&>(*read("logins", "2001").at(5)).texts[1], "z");
}

TEST_F(Config, XmlReachesItsCallbackEvenWhenMissing) {
    struct Callback : IXmlStreamCallback {
        void onXmlLoaded(tinyxml2::XMLElement* root, const char*) override { seen += root ? root->GetText() : "-"; }
        std::string seen;
    } callback;
    launch({.base = {{"a.xml", "<a> x &amp; y</a>"}, {"empty.xml", ""}}});
    XMLLoader* loader = XMLLoader::getInstancePtr();
    // An empty path is refused without a call to the callback, which would have added to `seen`.
    EXPECT_FALSE(loader->loadXml("", &callback));
    for (const char* path : {"a.xml", "empty.xml", "missing.xml"}) EXPECT_TRUE(loader->loadXml(path, &callback));
    // The leading space survives and the entity is decoded; the empty and the missing file each
    // add "-" for a null root.
    EXPECT_EQ(callback.seen, " x & y--");
}

}  // namespace
}  // namespace test
