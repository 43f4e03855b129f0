/*
 * Starts a whole client on application packages written for each test, then checks which scripts
 * ran, what the log says and what is left afterwards. Scripts report through note(), and notes()
 * returns the words noted since it was last asked, so the order of the words is the order of
 * events. The writable folder carries files from one launch to the next within a test. BasePackage
 * builds on that: place() puts packages there, and winner() launches, reads the word of the
 * package that ran and shuts down again. The last tests drive the script host and the scene
 * presenter.
 */
#include <GLES2/gl2.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/LWGameClient.h"
#include "app/launch/Installation.h"
#include "app/script/CScriptSystem.h"
#include "engine/io/UserDefaults.h"
#include "framework/lw/base/package/Contents.h"
#include "framework/lw/base/package/LWPathUtil.h"
#include "framework/lw/base/package/PackageRegistry.h"
#include "framework/lw/base/util/LWTickMrg.h"
#include "framework/lw/scene/LWGamePresenter.h"
#include "platform/AndroidUtil.h"
#include "support/Client.h"
#include "support/FileSizeLimit.h"
#include "support/Packages.h"

namespace test {
namespace {

using Launch = ClientTest;

// Each script notes the state it finds: platform.lua runs before lw_base is open, Test.lua with
// the package open but no game client yet, and Init.lua last, with a client whose restart count is
// 0. The uuid set by platform.lua must be the one native code reads afterwards.
TEST_F(Launch, RunsTheThreeScriptsInOrder) {
    launch({.base = {{"base/Init.lua", "note('init', Application:shared():getGameClient():getRestartCount())"}},
            .assets = {{"platform.lua", R"(note('platform', zpk_isopen('lw_base'))
                                           UserDefaults:shared():setString('uuid', 'stored'))"},
                       {"Test.lua", "note('test', zpk_isopen('lw_base'), Application:shared():getGameClient())"}}});
    EXPECT_EQ(notes(), "platform false test true nil init 0");
    EXPECT_EQ(AndroidUtil::getAndroidUUID(), "stored");
}

TEST_F(Launch, TheTestScriptIsCopiedOnceAndOnlyWhenComplete) {
    const TempDir folder;
    // The dashes are a Lua comment, so even a copy cut off at 10,000 bytes would be a valid script
    // that notes "bundled". Only a client that refuses the incomplete copy notes nothing.
    const std::string script = "note('bundled') --" + std::string(20'000, '-');
    const std::string package = writeApplicationPackage(folder, {.assets = {{"Test.lua", script}}});
    {
        // The limit holds to the end of this block, so the second launch can make the copy that
        // the first could not finish.
        const FileSizeLimit fullDisk(10'000);
        launchPackage(package);
        EXPECT_EQ(notes(), "");
    }
    launchPackage(package);
    EXPECT_EQ(notes(), "bundled");
    // A changed copy shows whether a later launch writes the bundled script over it. It must not.
    writable().write("Test.lua", "note('edited')");
    launchPackage(package);
    EXPECT_EQ(notes(), "edited");
}

TEST_F(Launch, TicksWholeMillisecondsBeforeOtherUpdates) {
    struct Ticker : ITicker {
        void tick(int milliseconds) override { lua().callGlobal("note", milliseconds); }
    } ticker;
    // The script retains the dictionary because it owns the scheduled update and has to live until
    // the main loop runs.
    launch({.assets = {{"platform.lua", R"(owner = Dictionary:create() owner:retain()
                                           Scheduler.scheduleUpdate(owner, function() note('update') end))"}}});
    LWTickMrg::getInstancePtr()->registerTick(&ticker);
    // 16.9 milliseconds must reach the ticker as 16: the fraction is cut off, not rounded up. The
    // ticker's note also has to come before that of the scheduled update.
    engine::Clock::advanceSeconds(0.0169);
    engine::Director::shared().mainLoop();
    EXPECT_EQ(notes(), "16 update");
}

TEST_F(Launch, RestartsInTheSameStateAndStopsOnce) {
    // The global starts survives a restart only if the Lua state is kept, so it counts the runs of
    // Init.lua. The handler asks for a restart while the client is closing, which must not lead to
    // another start.
    const Game game = {.base = {{"base/Init.lua", R"(
        starts = (starts or 0) + 1
        client = Application:shared():getGameClient()
        function EventSystem.close() print("closing") client:restart() end
        if starts == 1 then client:restart() end
    )"}}};
    launch(game);
    frames();
    run("client:restart()");
    // Init.lua ran at the launch, after its own restart and after the restart just requested:
    // three starts, two of them restarts.
    EXPECT_EQ(text("starts .. ' ' .. client:getRestartCount()"), "3 2");
    run("client:exitGame()");
    frames();
    EXPECT_TRUE(engine::Director::shared().hasEnded());
    shutDown();
    // Two restarts and the final end close the event system once each.
    EXPECT_EQ(logged.count("closing"), 3u);

    logged.clear();
    // No frames run this time. The new launch begins with starts unset, so Init.lua restarts once
    // again, and that restart and the end make two closings.
    launch(game);
    shutDown();
    EXPECT_EQ(logged.count("closing"), 2u) << "also when the scene never entered";
}

TEST_F(Launch, LeavesNothingBehind) {
    const size_t objects = engine::Object::liveCount();
    const size_t handlers = engine::ScriptHandler::liveCount();
    // Linux keeps one entry in this directory for each thread of the process, so the distance is
    // the thread count.
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    // Leaves connections, requests, handlers, a worker channel and widgets open on purpose. The
    // script releases none of them, so the end of the client has to.
    const Game game = {.base = {{"table.bin", "1234"}, {"base/Init.lua", R"(
        local hub = LWGameSimulator:sharedGameSimulator()
        hub:enableTcpCommService()
        hub:tcpConnect("127.0.0.1", 1, false)
        hub:sendGetHttpRequest("http://127.0.0.1:1/", "tag")
        CCHTTPRequest:createWithUrlLua(print, "http://127.0.0.1:1/"):start()
        CCLuaHttpRequest:create():setResponseScriptCallback(print)
        HttpRequest:create()
        LWMessageFactory:getInstancePtr():registerLuaHandler(print)
        LWEventSystem:sharedSystem():reg(1, "a", print)
        LWConfigManager:shareConfigManager():LoginConfigReader("table.bin")
        HelperThread:sharedManager():openChannel(TCT_DEFAULT, "dzpk"):pushCommand('HttpRequest:create()')
        widget_manager_init(hub:getPresenterScene(), 0)
    )"}}};
    launch(game);
    frames();
    shutDown();
    // Threads are compared with the count after one complete run, not before it, so that those a
    // library starts once and keeps do not count as left over. Objects and handlers must return to
    // the count before the first launch.
    const auto threadsAfterFirst = threads();
    launch(game);
    shutDown();
    EXPECT_EQ(engine::Object::liveCount(), objects);
    EXPECT_EQ(engine::ScriptHandler::liveCount(), handlers);
    // A thread may stay listed for a moment after its work has ended, hence the wait.
    EXPECT_TRUE(waitFor([&] { return threads() <= threadsAfterFirst; }));
    EXPECT_FALSE(zpk_isopen("lw_base"));
}

TEST_F(Launch, AStartInANewContextShowsItsFirstFrameAtOnce) {
    const auto showing = [](const char* color) {
        return Game{.base = {{"base/Init.lua", std::string("LWGameSimulator:sharedGameSimulator():getPresenterScene()"
                                                           ":addChild(ColorLayer:create(Color4B(") +
                                                   color + ")))"}}};
    };
    const auto surfacePixel = [] {
        engine::Color4B pixel;
        // Writes four bytes, red first, straight into the colour, which relies on Color4B having
        // exactly that layout.
        glReadPixels(50, 50, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    };
    // The first start shows red and the second green, so a picture kept from the first start
    // cannot pass for the new one.
    launch(showing("255, 0, 0, 255"));
    frames(3);
    shutDown();
    // A phone gives an application that starts again a new surface and context.
    replaceGlContext();
    launch(showing("0, 255, 0, 255"));
    frames();
    EXPECT_EQ(surfacePixel(), kGreen);
    // Using a texture, buffer or shader name of the old context in the new one would typically
    // show up here as an OpenGL error.
    EXPECT_FALSE(logged.contains("OpenGL error"));
}

// Tests the choice between three base packages: the one bundled with the application, the working
// copy in the writable folder and an update placed beside it. Each notes its own word when its
// Init.lua runs.
class BasePackage : public ClientTest {
protected:
    // The bulk file gives the package size: the run of x compresses well and the noise is meant
    // not to, so that a copy exceeds the 10,000 byte limit set in one of the tests.
    static Files saying(const std::string& word) {
        return {{"base/Init.lua", "note('" + word + "')"}, {"bulk", std::string(50'000, 'x') + noise(50'000)}};
    }
    // The word picks the file as well as the content: "update" is written under the update's name,
    // any other word as the working package. An earlier file of that name is replaced.
    std::string place(const std::string& word, int version) {
        return writePackage(writable().path(word == "update" ? kUpdate : "lw_base.zpk"), saying(word), version);
    }
    /// Which package the client starts on, when its own has version 5.
    std::string winner(const std::string& settings = "") {
        launch({.base = saying("bundled"), .assets = {{"settings.conf", settings}}, .baseVersion = 5});
        EXPECT_EQ(engine::UserDefaults::shared().getInteger("base_version"), 5);
        // No launch may leave an update, its signature or a temporary copy, whether the update was
        // taken or refused. A test therefore has to place its update again before each call.
        for (const char* name : {kUpdate, "lw_base_update.zpk.sig", "lw_base_tmp.zpk"}) {
            EXPECT_FALSE(writable().has(name)) << name;
        }
        const std::string word = notes();
        shutDown();
        return word;
    }

    static constexpr const char* kUpdate = "lw_base_update.zpk";
};

TEST_F(BasePackage, VersionsDecide) {
    EXPECT_EQ(winner(), "bundled");
    // Alone, the working package wins only above version 5; a tie goes to the bundled one. With an
    // update present its own version no longer helps: 9 with update 7 starts the update, and 9
    // with update 5 starts the bundled package. Negative versions lose, even -7, whose magnitude
    // is above 5.
    const std::tuple<int, std::optional<int>, const char*> cases[] = {{9, {}, "working"},  {5, {}, "bundled"},
                                                                      {-2, {}, "bundled"}, {9, 7, "update"},
                                                                      {9, 5, "bundled"},   {1, -7, "bundled"}};
    for (const auto& [working, update, expected] : cases) {
        place("working", working);
        if (update) place("update", *update);
        EXPECT_EQ(winner(), expected) << working << " " << update.value_or(0);
    }
}

TEST_F(BasePackage, WhatAKilledLaunchOrDownloadLeftIsNotRun) {
    const std::string whole = readFile(place("update", 7));
    std::string damaged = whole;
    // Flips one bit in the middle and keeps the length, so a check of the size alone would not
    // notice it. Undamaged, this update of version 7 would win over the bundled 5.
    damaged[whole.size() / 2] ^= 1;
    for (const std::string& content : {damaged, whole.substr(0, whole.size() / 2), std::string()}) {
        writable().write(kUpdate, content);
        writable().write("lw_base_tmp.zpk", whole.substr(0, 100));
        EXPECT_EQ(winner(), "bundled");
    }
}

TEST_F(BasePackage, AKillAtAnyMomentLeavesOneToStartOn) {
    const AppPackage installed({{"lw_base.zpk", readFile(place("working", 5))}});
    const std::string update = readFile(place("update", 7));
    const std::string working = installed.writable().path("lw_base.zpk");
    LWPathUtil::reset();
    // Runs once to completion before any child is killed, since round 0 kills without delay and
    // still expects a whole working package.
    openBasePackage();
    zpk_reset();
    for (int round = 0; round < 40; ++round) {
        // Odd rounds offer an update to install, while even rounds go on from whatever the kill
        // before them left.
        if (round % 2 == 1) installed.writable().write(kUpdate, update);
        const pid_t child = fork();
        // Must stop the test here: with a child of -1 the kill below would go to every process
        // this one may signal.
        ASSERT_GE(child, 0);
        while (child == 0) openBasePackage();
        // The delay grows from 0 to 5,850 microseconds over the 40 rounds, so the kills fall at
        // different points of the work. The child loops for ever and never leaves the test by
        // itself.
        usleep(round * 150);
        kill(child, SIGKILL);
        // Returns only when the child is gone, so nothing is still writing when the package is
        // read back.
        waitpid(child, nullptr, 0);
        EXPECT_TRUE(zp::readsBackWhole(working)) << round;
    }
    LWPathUtil::reset();
}

TEST_F(BasePackage, AFailedCopyNeverReplacesTheWorkingOne) {
    const TempDir folder;
    const std::string package = writeApplicationPackage(folder, {.base = saying("bundled"), .baseVersion = 5});
    place("working", -3);
    // Set after both packages are written, because the limit would cut those files too. Version -3
    // is due to be replaced by the bundled 5, but the copy cannot be completed, so the old package
    // has to stay in use.
    const FileSizeLimit fullDisk(10'000);
    for (const bool withBadUpdate : {false, true}) {
        if (withBadUpdate) writable().write(kUpdate, "no package");
        launchPackage(package);
        EXPECT_EQ(notes(), "working");
    }
}

TEST_F(BasePackage, WithAKeyOnlySignedUpdatesAreTaken) {
    // The commands of docs/settings.md.
    const auto shell = [&](const std::string& command) {
        ASSERT_EQ(std::system(("cd '" + writable().path() + "' && " + command).c_str()), 0) << command;
    };
    // Signs the update as it lies there at this moment; placing another one afterwards leaves a
    // signature that no longer matches.
    const auto sign = [&](const std::string& key) {
        shell("openssl dgst -sha256 -sign " + key + " -out lw_base_update.zpk.sig lw_base_update.zpk");
    };
    shell("for k in ours theirs; do openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out $k; done");
    // The setting takes one line, so the key is written as base64 without line breaks.
    shell("openssl pkey -in ours -pubout -outform DER | openssl base64 -A >public");
    const std::string settings = "update_public_key = " + writable().read("public");

    place("update", 7);
    EXPECT_EQ(winner(settings), "bundled") << "not signed";
    place("update", 7), sign("theirs");
    EXPECT_EQ(winner(settings), "bundled") << "another key";
    place("update", 7), sign("ours"), place("update", 8);
    EXPECT_EQ(winner(settings), "bundled") << "changed after signing";
    place("update", 7), sign("ours");
    // A key that cannot be read must refuse even a correctly signed update, not switch the check
    // off.
    EXPECT_EQ(winner("update_public_key = mistyped"), "bundled");
    place("update", 7), sign("ours");
    EXPECT_EQ(winner(settings), "update");
    // The first launch removed the update file and its signature, so this one can only start from
    // the working copy that the update has become.
    EXPECT_EQ(winner(settings), "update") << "and it stays";
}

using ScriptHost = ClientTest;

// Arguments run before the outer note, so a file's own word comes ahead of the results.
// executeScriptFile finds only the packed file, loadfile loads the one on disk without running it,
// and dofile adds the ending and returns 0 even for a script that returns -1.
TEST_F(ScriptHost, FindsFilesWhereEachFunctionShould) {
    launch({.base = {{"packed.lua", "note('packed')"}, {"it's \"odd\".lua", "note('odd') return -1"}},
            .assets = {{"loose.lua", "note('loose')"}}});
    set("onDisk", writable().write("disk.lua", "note('disk')"));
    run(R"(
        host = ScriptManager:sharedManager()
        note(host:executeScriptFile("packed.lua"), host:executeScriptFile("loose.lua") ~= 0)
        note(host:executeScriptFile(onDisk) ~= 0, host:loadfile(onDisk))
        note(host:dofile("loose"), host:dofile([[it's "odd"]]))
    )");
    EXPECT_EQ(notes(), "packed 0 true true 0 loose odd 0 0");
    // Pasted into a piece of Lua code, this name would close its string and note "injected". It
    // has to be looked up as a plain file name.
    EXPECT_TRUE(fails(R"(note(host:dofile([[loose" note("injected") --]]) ~= 0))", "not found"));
    EXPECT_EQ(notes(), "true");
    EXPECT_TRUE(logged.contains("error execute lua file loose\""));
}

TEST_F(ScriptHost, EnvironmentsNameWhatRuns) {
    // Both kinds of slash separate folders, only the last ending is cut, and a dot in a folder
    // name does not count as an ending.
    for (const auto& [path, name] : {std::pair{"ui\\main.lua", "main"}, {"a/b.c/d", "d"}, {"x.y.lua", "x.y"}}) {
        EXPECT_EQ(CScriptEnvironment::getFileBaseName(path), name);
    }
    launch();
    CScriptSystem system;
    IScriptEnvironment* outer = system.newEnvironment("outer", "a.lua");
    outer->enterEnvironment();
    // Long enough to show that the call is not cut to a small fixed buffer.
    const std::string longText(1000, 'x');
    system.newEnvironment("inner", nullptr)->doFunction("note", ("'" + longText + "'").c_str());
    EXPECT_EQ(notes(), longText);
    outer->leaveEnvironment();
    EXPECT_EQ(system.getActiveEnvironment(), "outer_Env") << "an empty name is not restored";
    outer->destroy();
}

using Presenter = StageTest;

TEST_F(Presenter, ShowsOneSceneAtATime) {
    const LogCapture logged;
    const engine::RefPtr presenter = LWGamePresenter::gamePresenter();
    presenter->replaceScene(scene());
    // Weak pointers watch the scenes without keeping them alive, so the test can see that the
    // replaced one is freed.
    const engine::WeakPtr first = presenter->addAndGetScene("login");
    const engine::WeakPtr second = presenter->addAndGetScene("login");
    presenter->switchTo(second);
    // Both scenes are called "login" and the name finds the first, so the second leaves. Repeating
    // the switch or asking for an unknown name must leave the first in place.
    presenter->switchTo("login");
    presenter->switchTo("login");
    presenter->switchTo("unknown");
    frames();
    EXPECT_TRUE(logged.contains("theScene can not be NULL."));
    EXPECT_FALSE(second);
    ASSERT_EQ(presenter->getCrtScene(), first);
    EXPECT_TRUE(first->isRunning());

    engine::Node* button = engine::Node::create();
    button->setTag(7);
    first->addUILayer(button);
    EXPECT_EQ(button->getParent(), first->getSceneLayerByTag(1));
    first->removeUILayer(7, true);
    EXPECT_EQ(first->getUILayerByTag(7), nullptr);
}

}  // namespace
}  // namespace test
