// Calls every bound function with the worst that a script could pass; walk/Walk.lua says how. The test is that the
// process survives, so it tells most under the `asan` preset. From the environment:
//   WALK_SEED    other random sequences     WALK_ROUNDS  that many of them for each class
//   WALK_FROM    the step to begin with     WALK_STEP    that step alone

#include <cstdlib>
#include <filesystem>

#include "app/ClientEntries.h"
#include "app/bindings/Trail.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "generator/AnimationWriter.h"
#include "generator/MapGridWriter.h"
#include "support/Client.h"
#include "support/Packages.h"
#include "support/Sounds.h"
#include "support/TcpPeer.h"

namespace bindings {
void openWalk(engine::LuaStack& stack);
}

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Text that is not a number gives 0 from atoi, so such a WALK_STEP counts as none.
int walkSetting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

std::vector<fs::path> bindingFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(LW_SOURCE_DIR "/src")) {
        if (entry.path().extension() == ".pkg") files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting gives the test list and the script's
    // list the same order in every run.
    std::ranges::sort(files);
    return files;
}

/// One small file of every kind, under the names that walk/Values.lua knows.
test::Files walkFiles(const test::TempDir& folder) {
    // The picture goes through the folder just to get its encoded bytes, which several entries
    // below share.
    test::solidImage(64, 32, test::kRed).savePng(folder.path("picture.png"));
    const std::string picture = folder.read("picture.png");
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them when made
    // into a string.
    const std::string gifFrame = "!\xF9\4\0\2\0\0\0,\0\0\0\0\1\0\1\0\0\7\3\x80\1\x81\0"s;
    const std::vector<std::string> rows(32, "............~~....................#.....");
    test::Files files = {
        {"picture.png", picture},
        {"sheet.png", picture},
        {"sheet.plist", R"(<?xml version="1.0"?><plist><dict><key>frames</key><dict><key>frame</key>
            <dict><key>frame</key><string>{{2,4},{20,10}}</string></dict></dict></dict></plist>)"},
        {"moving.gif", "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\0\0"s + gifFrame + gifFrame + ';'},
        {"font.fnt", "common lineHeight=12\npage id=0 file=\"picture.png\"\nchar id=97 width=9 height=9 xadvance=9"},
        {"sound.wav", test::steadyWav(1, 50)},
        {"effect.fsh", "precision mediump float; uniform float u_time; void main() { gl_FragColor = vec4(u_time); }"},
        {"script.lua", "return"},
        {"map.grid", generator::writeMapGrid(generator::drawnMap(rows))},
        {"layout.xml", R"(<View sceneWidth="120" sceneHeight="90"><Label name="name" text="a"/>
            <Tab name="tabs" skin="png.picture" labels="a,b" buttonSize="40,20" width="120" height="90"/></View>)"},
        {"actors/strip.png", picture},
    };
    // Two cells of 32 x 32 fill the 64 x 32 picture that is stored as strip.png.
    const std::string animation = generator::writeAnimation(generator::filmStrip("strip.png", 2, {32, 32}, 1));
    for (const char* name : {"S_N", "S_E", "S_S", "M_N", "M_E", "M_S"}) files["actors/a_"s + name + ".lw"] = animation;
    for (const char* name : {"LoginWinView", "MainScene"}) {
        files["script/layout/pages/"s + name + ".xml"] = files["layout.xml"];
    }
    return files;
}

// One walk for each .pkg file. C++ only carries out what the script asks for between calls; which
// calls a step makes is decided in Lua.
class ScriptWalk : public testing::TestWithParam<fs::path>, protected test::Client {
protected:
    // Whatever the walk's relative paths write lands in the temporary folder.
    ScriptWalk() { fs::current_path(folder_.path()); }
    ~ScriptWalk() override {
        // The client must shut down here: its base class is destroyed after the members, when the
        // temporary folder and the server would already be gone. The trail still watches
        // meanwhile.
        shutDown();
        // Leaves the temporary folder before folder_ is destroyed.
        fs::current_path(formerFolder_);
    }

    // Also runs in mid walk, when a step asks for a new launch, so all that the script needs is
    // set again here.
    void launchWalker() {
        launchPackage(package_);
        frames();
        bindings::openWalk(lua());
        std::vector<std::string> files;
        for (const fs::path& file : bindingFiles()) files.push_back(file);
        set("bindingFiles", files);
        set("walkedFile", GetParam().string());
        set("serverPort", server_.port());
        set("walkSeed", walkSetting("WALK_SEED", 1));
        set("walkRounds", walkSetting("WALK_ROUNDS", 1));
        // Walk must define continueStep and stepCount as globals, which takeStep and the test use
        // next.
        run("package.path = '" LW_SOURCE_DIR "/tests/app/bindings/walk/?.lua'; require 'Walk'");
    }

    /// The script says what it needs between its calls.
    void takeStep(int step) {
        // The values are a contract with continueStep, which returns them as plain numbers. Zero
        // or less ends the step, so kNothing has to stay the lowest.
        enum Need { kNothing, kDrain, kTick, kFrame, kNewContext, kTyping, kLaunch };
        trail_.beginStep(step);
        // kDrain merely gets the loop started. If the script returns 3, 1 and 0, the step has a
        // frame, then a drain, and is over. A launch also ends the step, for continueStep is not
        // called again with its number.
        for (int need = kDrain; need > kNothing && need != kLaunch;) {
            need = lua().callGlobal("continueStep", step);
            if (need == kDrain) engine::AutoreleasePool::current().drain();
            if (need == kTick) tick();
            if (need == kFrame) frames();
            if (need == kNewContext) loseContext();
            if (need == kTyping) type();
            if (need == kLaunch) launchWalker();
        }
        logged.clear();
    }

private:
    /// A long frame without its drawing, which is most of the cost.
    static void tick() {
        // Clock and scheduler advance by the same amount, so timers and whoever reads the clock
        // agree.
        constexpr float kSeconds = 0.2f;
        engine::Clock::advanceSeconds(kSeconds);
        engine::Scheduler::shared().update(kSeconds);
        engine::AutoreleasePool::current().drain();
    }

    static void type() {
        // The second character takes three bytes in UTF-8, so the deletion meets one that is
        // longer than a byte.
        client::insertText("a汉");
        client::deleteBackward();
        client::insertText("\n");
    }

    // The order of the members matters: the former folder is recorded before the constructor's
    // body leaves it, folder_ exists before the packages are written into it, and trail_, being
    // last, goes first, which stops its thread before the rest is destroyed.
    const fs::path formerFolder_ = fs::current_path();
    test::TempDir folder_;
    const std::string package_ = test::writeApplicationPackage(folder_, {.base = walkFiles(folder_)});
    const std::string extraPackage_ = test::writePackage(folder_.path("extra.zpk"), {{"extra.txt", "extra"}});
    test::TcpPeer server_;
    test::Trail trail_;
};

TEST_P(ScriptWalk, NoCallCrashesOrHangs) {
    launchWalker();
    // Steps count from 1, so 0 can stand for no choice. WALK_STEP=57 runs from 57 to 57 and leaves
    // WALK_FROM unread.
    const int only = walkSetting("WALK_STEP", 0);
    const int last = only ? only : engine::truncate(number("stepCount"));
    // Without this, a script that found no steps would pass.
    ASSERT_GT(last, 0);
    for (int step = only ? only : walkSetting("WALK_FROM", 1); step <= last; ++step) takeStep(step);
}

#ifdef __arm__
// Too slow under emulation.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScriptWalk);
#else
// Test names have to be unique and made of letters, digits and underscores. The folder's name in
// front tells apart files with the same stem.
INSTANTIATE_TEST_SUITE_P(, ScriptWalk, testing::ValuesIn(bindingFiles()), [](const auto& file) {
    return file.param.parent_path().filename().string() + '_' + file.param.stem().string();
});
#endif

}  // namespace
