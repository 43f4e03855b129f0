/*
 * Runs the voice, picture and file services of a launched client through their script interfaces.
 * Events reach the scripts as handler calls that note their arguments, and awaitNotes() waits for
 * a given number of notes because recording, fetching and picking finish later. An empty notes()
 * after some frames shows that a cancelled request or a removed handler stays silent. The expected
 * strings are the noted values in order of arrival.
 */
#include <gmock/gmock.h>

#include "engine/render/TextureCache.h"
#include "engine/script/ScriptHandler.h"
#include "platform/kits/PicturePicker.h"
#include "support/Client.h"
#include "support/HttpServer.h"
#include "support/Sounds.h"

namespace {

using namespace engine;

class VoiceThreadedTest : public test::ClientTest {
protected:
    VoiceThreadedTest() {
        launch();
        run("voice = VoiceManager:getManager() voice:initHandler(note) voice:addListener()");
    }
    /// The input runs on the real clock.
    static void talk() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }
};

TEST_F(VoiceThreadedTest, ARecordingEndsOnTimeAndPlaysBackFromItsAddress) {
    run("voice:startTalk(0, 0) voice:login('me')");
    EXPECT_EQ(notes(), "");
    EXPECT_EQ(awaitNotes(4), "3 1 2 0");

    // Keeps the first address and length it is given and notes only event and code, so later
    // events cannot overwrite what the playback below needs.
    run("voice:initHandler(function(event, code, url, ms) note(event, code) address, length = address or url, length "
        "or ms end)");
    run("voice:startTalk(50, 0)");
    talk();
    frames(2);
    EXPECT_EQ(awaitNotes(2), "1 0");
    // The input went on for 400 milliseconds and nobody stopped it, so the length of 50 comes from
    // the limit given to startTalk.
    EXPECT_EQ(number("length"), 50);
    run("voice:initHandler(note) voice:playVoice(address)");
    EXPECT_EQ(awaitNotes(4), "5 0 1 4");

    run("voice:setCancelSendingMsgOrNot(true) voice:startTalk(0, 0)");
    talk();
    run("voice:stopVoice()");
    frames(3);
    EXPECT_EQ(notes(), "");
}

TEST_F(VoiceThreadedTest, AWebAddressIsFetchedOnceAndNoAddressReachesOtherFiles) {
    test::HttpServer server;
    server.serveFile("/hello", test::steadyWav(100, 20));
    set("url", server.url("/hello"));
    run("voice:playVoice(url)");
    EXPECT_EQ(awaitNotes(4), "5 0 1 4");
    run("voice:playVoice(url)");
    EXPECT_EQ(awaitNotes(1), "4");
    // The second playback used the stored copy: the server saw one request for two plays.
    EXPECT_EQ(server.requests().size(), 1u);

    set("private", writable().write("private.wav", test::steadyWav(100, 20)));
    // The private file exists and is a valid recording, so the first three addresses fail for
    // where they point. Removing the stored copy of the url first gives each round the same start.
    for (const char* address : {"private", "'file://' .. private", "'local:../private.wav'", "url .. '/absent'"}) {
        run(std::string("voice:removeVoiceMsg(url) voice:playVoice(") + address + ")");
        EXPECT_EQ(awaitNotes(3), "5 5 0") << address;
    }
}

TEST_F(VoiceThreadedTest, AReplacedOrClearedHandlerIsReleased) {
    // The count already includes the handler set by the fixture. Replacing it must leave the count
    // unchanged, and clearing must lower it by one.
    const size_t withOne = ScriptHandler::liveCount();
    run("voice:initHandler(function() end)");
    EXPECT_EQ(ScriptHandler::liveCount(), withOne);
    run("voice:clearData()");
    EXPECT_EQ(ScriptHandler::liveCount(), withOne - 1);
}

using ServicesThreadedTest = test::ClientTest;

TEST_F(ServicesThreadedTest, APickedPictureIsScaledSavedAndLoadedAfresh) {
    launch();
    const std::string icon = writable().path("iconTemp");
    run("picker = LWImagePicker:sharedImagePicker()");
    for (const Color4B color : {test::kRed, test::kBlue}) {
        Image photo = test::solidImage(40, 40, color);
        // The black strip covers 5 of the 40 columns. Scaled to 4 by 2, each pixel stands for 10
        // by 20 of the photo, so the first one is half black and its colour is halved. A scaler
        // that only picks single pixels would miss this.
        photo.paste(test::solidImage(5, 40, test::kBlack), 0, 0);
        photo.savePng(writable().path("photo.png"));
        // Queued ahead of the answer that a client without a shell gives itself.
        std::thread(kits::onImageChosen, writable().path("photo.png")).join();
        // The second request replaces the first, whose handler must still be called, with an empty
        // path.
        run("picker:pickImage(false, 1, 1, function(path) note('first', #path) end) picker:pickImage(false, 4, 2, "
            "note)");
        EXPECT_EQ(awaitNotes(3), "first 0 " + icon);
        // The same path is used in both rounds. Unless the old texture is dropped, the second
        // round would show the red icon instead of the blue one.
        EXPECT_EQ(TextureCache::shared().textureForKey(icon), nullptr);
        EXPECT_EQ(TextureCache::shared().addImage(icon)->getContentSize(), Size(4, 2));
        EXPECT_TRUE(test::isNear(Image::load(icon)->pixelAt(0, 0), Color4B(color.r / 2, 0, color.b / 2, 255)));
    }
    run("picker:pickImage(false, 4, 2, note) picker:removeHandler(note)");
    frames(2);
    EXPECT_EQ(notes(), "");
}

// The handler gets each entry's name and whether it is a folder. Backslashes work as separators,
// and an absent folder yields no call. In the log an error without a trace takes one line, one
// with a trace two.
TEST_F(ServicesThreadedTest, ScriptsListFoldersAndFileTheirErrors) {
    launch();
    writable().write("tree/inner/leaf", "");
    set("tree", writable().path("tree"));
    run(R"(LWFileUtils:travelDirPath(tree, note) LWFileUtils:travelDirPath(tree .. "\\inner", note)
           LWFileUtils:travelDirPath(tree .. "/absent", note)
           onLuaException("first", "at line 1") onLuaException("second"))");
    EXPECT_EQ(notes(), "inner true leaf false");
    EXPECT_THAT(writable().read("lua_exceptions.log"), testing::MatchesRegex(".* first\nat line 1\n.* second\n"));
}

}  // namespace
