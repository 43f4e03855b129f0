/*
 * Covers animation files, the cache that loads them, and the players that show them, from single
 * parts to groups. Tests write small generated files into a temporary folder, create players in
 * Lua, and step frames to see which picture or callback comes next. The animation cache, texture
 * cache and tick manager are shared singletons, so what a test leaves in them matters to the next
 * one. The expected frame numbers depend on how many frames were drawn before, which makes the
 * order of statements within a test significant.
 */
#include <GLES2/gl2.h>

#include "engine/render/Program.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "framework/lw/animation/action/LWAnimate.h"
#include "framework/lw/animation/data/LWAnimationCache.h"
#include "framework/lw/base/util/LWTickMrg.h"
#include "framework/lw/texture/LWTextureManager.h"
#include "support/ToolkitTest.h"
#include "support/Worlds.h"

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;
using generator::filmStrip;
using generator::writeAnimation;

std::optional<AnimationFile> parse(const std::string& file) {
    return AnimationFile::parse(asBytes(file));
}

TEST(AnimationFiles, AreReadFieldByField) {
    // Strings carry a two-byte length and numbers are four bytes, low byte first. The first
    // literal ends before the 6 because "\06" would be read as a single octal escape, and the s
    // suffix keeps the zero bytes.
    const std::string file =
        "\5\0a.png\2\0\0\0\5\0"s + "6,,12\1\0\0\0\1\0\0\0\xF6\xFF\xFF\xFF\7\0{1.5,2}\5\0{3,4}\x08\0"s +
        "-5,6,7,8\3\0\0\0\0\0\0\0\2\0\0\0\1\0f\x0D\0{{1,2},{3,4}}\5\0{5,6}\1\1\0x\5\0{7,8}\0\0\0\0"s;
    const AnimationFile read = parse(file).value();
    // The empty entry between the two commas of "6,,12" is skipped.
    EXPECT_EQ(std::tuple(read.textureName, read.baseDelay, read.ticks), std::tuple("a.png"s, 2, std::vector{6, 12}));
    // The stored -10 is read as 10, and the loop bounds 0 and 2 become -1 and 1, since frames
    // count from 0 once read.
    EXPECT_EQ(std::tuple(read.keyFrame, read.nameTop, read.depth, read.loopStart, read.loopEnd),
              std::tuple(0, 10, 3, -1, 1));
    EXPECT_EQ(std::tuple(read.footPoint, read.triggerPoint, read.touchRect),
              std::tuple(Point(1.5, 2), Point(3, 4), Rect(-5, 6, 7, 8)));
    const TextureConfig& frame = read.frames.at(0);
    EXPECT_EQ(std::tuple(frame.rect, frame.offset, frame.rotated, frame.untrimmedSize),
              std::tuple(Rect(1, 2, 3, 4), Point(5, 6), true, Size(7, 8)));
    // The blending number at the end is optional: a file without it, or with -1 there, is not
    // additive.
    EXPECT_FALSE(read.additive || parse(file + "\xFF\xFF\xFF\xFF")->additive);
    EXPECT_TRUE(parse(file + "\1\0\0\0"s)->additive);

    // Cuts the file at each possible length, the empty one included, so no field may be read past
    // the end.
    for (size_t size = 0; size < file.size(); ++size) EXPECT_FALSE(parse(file.substr(0, size))) << size;
    // The first ",8" belongs to the touch rectangle. Blanks of the same length keep the layout
    // intact and leave the rectangle with three numbers.
    EXPECT_FALSE(parse(std::string(file).replace(file.find(",8"), 2, "  ")));
    // Each entry spoils one thing in a fresh two-frame strip, so a rejection can be traced to that
    // change.
    const std::function<void(AnimationFile&)> unsupported[] = {
        [](auto& f) { f.textureName.resize(500, 'x'); }, [](auto& f) { f.ticks.pop_back(); },
        [](auto& f) { f.frames[0].index = 1; }, [](auto& f) { f.frames[1].index = -1; }};
    for (const auto& spoil : unsupported) {
        AnimationFile strip = filmStrip("a.png", 2, {1, 1}, 1);
        spoil(strip);
        EXPECT_FALSE(parse(writeAnimation(strip)));
    }
}

/// Has the figures "red" and "green". `part(name, partName)` makes an action player, and `shown` puts one on stage.
class Players : public ToolkitTest {
protected:
    Players() {
        writeFigure(writable(), "red", kRed, 2);
        writeFigure(writable(), "green", kGreen, 1);
        set("folder", folder);
        set("scene", scene());
        // An action is set only once the player is on stage and in view. The part helper stops
        // short of that, so tests can configure a player before it starts.
        run(R"(
            function part(name, partName)
                local player = LWActionPlayer:create()
                player:setResourcesFolder(folder) player:setName(name) player:setPart(partName or "")
                return player
            end
            function shown(player) scene:addChild(player) player:setInView(true) player:setAction("S") return player end
        )");
    }
    // The cache outlives the fixture, and records kept in it would refer to a folder of a finished
    // test.
    ~Players() override { LWAnimationCache::purgeSharedAnimationCache(); }

    static LWAnimationCache& cache() { return *LWAnimationCache::sharedAnimationCache(); }
    void addFile(const std::string& name, const AnimationFile& animation) { file(name, writeAnimation(animation)); }

    const std::string folder = writable().path();
};

TEST_F(Players, TheLoaderServesOneKeyAFrameAndRequestsFromCallbacks) {
    const auto target = makeRef<Object>();
    std::string served;
    // Writes the name when an answer arrives, with "?" for a null record, and then runs the
    // follow-up from inside the callback.
    const auto request = [&](
                             const char* name, std::function<void()> then = [] {}) {
        cache().addAnimationAsync(folder, name, target, [&served, name, then](LWDirData* record) {
            served += name + (record ? " "s : "? "s);
            then();
        });
    };
    file("bad.lw", "\1");
    // The second plain request for red_S_E repeats a key already waiting for the same target and
    // gets no answer of its own. The request made inside the callback does count and is answered a
    // frame later, and its callback in turn asks for the absent file.
    request("red_S_E", [&] { request("red_S_E", [&] { request("absent"); }); });
    request("red_S_E");
    request("bad");
    for (const char* expected : {"bad? ", "red_S_E ", "red_S_E ", "absent? ", ""}) {
        frames();
        EXPECT_EQ(std::exchange(served, ""), expected);
    }
    // The malformed file is logged, the absent one is not.
    EXPECT_EQ(log.count(".lw"), 1u);
    EXPECT_TRUE(log.contains(folder + "bad.lw"));

    // The first answer purges the cache while red_S_E is still waiting, so that request is never
    // answered. The target's count of 1 shows that the dropped request let go of it.
    request("red_M_E", [] { LWAnimationCache::purgeSharedAnimationCache(); });
    request("red_S_E");
    frames(3);
    EXPECT_EQ(served, "red_M_E ");
    EXPECT_EQ(target->retainCount(), 1);
}

TEST_F(Players, TheActionRepeatsSectionsAndCountsPasses) {
    addFile("six.lw", filmStrip("red.png", 6, {10, 10}, 6));
    LWAnimate* animate =
        LWAnimate::create(cache().crateAnimationWithConfig(cache().addAnimationsWithFile(folder, "six")));
    std::string played;
    const auto play = [&](int steps, float seconds) {
        for (played.clear(); steps > 0; --steps) {
            // The index is noted before the step, so a callback's mark follows the frame that was
            // showing when it fired.
            played += std::to_string(animate->getPlayFrameIndex());
            animate->step(seconds);
        }
        return played;
    };
    animate->setKeyFrameCall(CallFunc::create([&] { played += 'k'; }));
    animate->setPlayOverCall(CallFunc::create([&] { played += '!'; }));
    animate->setKeyFrame(3);
    animate->setLoopFrame(2, 4);
    animate->setLoopFrameTimes(3);
    animate->setTotalLoopTimes(2);
    EXPECT_EQ(animate->getKeyFrameTotalLoopTimes(), 6);
    EXPECT_FLOAT_EQ(animate->getTimeToPlayKeyFrame(), 0.5f);
    // Even a step of 9 seconds advances one frame. The first pass plays 2 to 4 three times and
    // then 5; the second runs straight through, and '!' marks the end of the two passes. The next
    // pass ends with '!' again. The digits add up to 12 + 6 + 6 = 24 steps.
    EXPECT_EQ(play(24, 9), "0123k423k423k450123k45!0123k45!");
    // Two steps of 0.05 seconds fill one frame of 0.1.
    EXPECT_EQ(play(5, 0.05f), "00112");
    animate->setSpeed(3);
    animate->jumpTo(1000);
    // The jump past the end lands on the last frame, 5. At triple speed 0.05 seconds count as
    // 0.15, enough to change the frame at each step.
    EXPECT_EQ(play(3, 0.05f), "5!01");
}

TEST_F(Players, TakeAnchorsAndBlendingFromTheFileAndMirrorLeft) {
    // Red on the left and green on the right make mirroring visible.
    Image halves = solidImage(20, 10, kRed);
    halves.paste(solidImage(10, 10, kGreen), 10, 0);
    halves.savePng(folder + "halves.png");
    AnimationFile strip = filmStrip("halves.png", 1, {20, 10}, 6);
    strip.footPoint = {30, 5};
    strip.touchRect = {1, 2, 15, 25};
    addFile("p_S_E.lw", strip);
    strip.additive = true;
    addFile("p_glow_E.lw", strip);
    Sprite* sky = show(Sprite::createWithTexture(Texture::create(solidImage(400, 400, kBlue))), 100, 100);
    // Places the blue background behind the players, so that additive drawing has something to add
    // to.
    sky->setZOrder(-1);

    run("p = shown(part('p')) p:updatePos(100, 100) note(p:getHeartPos().x, p:getHeartPos().y, p:getTouchRect().y)");
    frames();
    EXPECT_EQ(notes(), "7 15 2");
    // The foot point of 30 puts the middle of the 20 wide frame at x = 130, with red from 120 to
    // 130. Mirrored, the middle moves to 70, with green from 60 to 70 and red from 70 to 80.
    EXPECT_EQ(pixel(125, 105), kRed);
    run("p:setDir(4) p:setDir(7)");
    frames();
    EXPECT_EQ(pixel(65, 105), kGreen);
    run("p:setAction('glow')");
    frames();
    // Red added to the blue background. Ordinary blending would give plain red.
    EXPECT_EQ(pixel(75, 105), Color4B(255, 0, 255, 255));
}

TEST_F(Players, DrawThroughAMaskAndCarryAFollowingChild) {
    set("mask", Texture::create(solidImage(2, 2, kBlue)));
    set("program", Program::create(std::string(Program::defaultVertexSource()), R"(uniform sampler2D u_texture1;
        void main() { gl_FragColor = texture2D(u_texture1, vec2(0.5)); })",
                                   "mask"));
    AnimationFile strip = filmStrip("red.png", 2, {20, 40}, 2);
    strip.frames[1].offset = {3, 4};
    addFile("p_S_E.lw", strip);
    // A node that is not yet a child of the player is refused as the following child, hence the
    // nil.
    run(R"(p, child = shown(part("p")), Node:create()
           p:setFollowingChild(child) note(p:getFollowingChild())
           p:addChild(child) p:setFollowingChild(child) note(child:getPositionX())
           p:setMaskTexture(mask) p:setShaderProgram(program))");
    glEnable(GL_TEXTURE_2D);  // not a capability of this GL: the error waits for the next check
    frames();
    run("note(child:getPositionX(), child:getPositionY())");
    // The child first sits at the middle of the 20 by 40 frame, x = 10. On the second frame the
    // offset 3, 4 moves it to 13, 24.
    EXPECT_EQ(notes(), "nil 10 13 24");
    // The shader samples just the second texture, so blue proves that the mask was bound there.
    EXPECT_EQ(pixel(5, 5), kBlue);
    EXPECT_EQ(log.count("OpenGL error 0x0500 in "), 1u);
}

TEST_F(Players, RestartHoldAndResume) {
    run("p = shown(part('red'))");
    // The rows share one player and build on each other. Setting the current action again lets it
    // run on, while a second argument of 1 restarts it. An absent action leaves the old one
    // playing, a held action stops on its last frame, and a player out of view stands still.
    const std::tuple<const char*, int, int> cases[] = {
        {"", 3, 1},
        {"p:setAction('S')", 3, 2},
        {"p:setAction('S', 1)", 0, 0},
        {"p:setAction('absent')", 3, 1},
        {"p:holdAction('M')", 4, 3},
        {"p:setAction('M')", 3, 0},
        {"p:setInView(false)", 4, 0},
        {"p:setInView(true) p:removeFromParent() scene:addChild(p)", 3, 1}};
    for (const auto& [statement, count, frame] : cases) {
        // The extra reference keeps the player alive in the last row, where it leaves its parent
        // before being added again.
        run("p:retain() " + std::string(statement) + " p:release()");
        frames(count);
        EXPECT_EQ(number("p:getPlayFrameIndex()"), frame) << statement;
    }
}

TEST_F(Players, FallBackForRequiredActionsAndIgnoreStaleAnswers) {
    // Without delayed loading the fallback to "green" happens inside setAction, so the new name
    // shows at once. With it, the name stays "absent" and the frame count 0 until the loader has
    // answered.
    run(R"(
        function guarded(name, delayed)
            local p = part(name)
            p:setDefalutFolder(folder) p:setDefaultName("green") p:addRequiredAction("S") p:setDelayLoad(delayed)
            return shown(p)
        end
        now, later, own = guarded("absent", false), guarded("absent", true), guarded("red", true)
        own:setAction("absent") own:setAction("S")
        note(now:getName(), later:getName(), own:getMaxFrame())
    )");
    frames(4);
    run("note(later:getName(), later:getMaxFrame(), own:getName(), own:getMaxFrame())");
    // The player named "red" asked for an absent action and then for S again; the late answer to
    // the former must not push it to the fallback.
    EXPECT_EQ(notes(), "green absent 0 green 4 red 4");
}

TEST_F(Players, ADisposedOneIgnoresCallsEvenFromItsOwnCallback) {
    // The callback disposes of the player whose action is calling it, so the player has to survive
    // until that call returns.
    run(R"(p = shown(part("red")) p:setPlayOverCall(CallFunc:create(function() note("over") p:dispose() end)))");
    frames(13);
    run(R"(p:setAction("M") p:setDir(1) p:play() p:gotoAndPlay(2) p:holdAction("M") p:setPlayTimes(1, true) p:dispose()
           note(p:load(), p:getAction(), p:getMaxFrame(), p:getFrame(0), p:numberOfRunningActions()))");
    frames(13);
    // A single "over" after 26 frames shows that none of the later calls started it again. The
    // action's name is still readable, but the frames are gone.
    EXPECT_EQ(notes(), "over false S 0 nil 0");
}

TEST_F(Players, AGroupStacksLeadsAndLosesItsParts) {
    // The opacity is set before there are parts, so each part must take it on when it joins. The
    // twin is refused because "hair" is already taken, and so is adding the same player twice.
    run(R"(
        g = LWGroupPlayer:create() g:setOpacity(150) g:setPlayOverCall(CallFunc:create(noting("over")))
        note(g:getPlayFrameIndex(), g:getTouchRect())
        clothes, hair, twin = part("red", "clothes"), part("green", "hair"), part("red", "hair")
        note(g:addPartPlayer(clothes), g:addPartPlayer(hair), g:addPartPlayer(twin), g:addPartPlayer(hair))
        note(clothes:getOpacity(), hair:getOpacity())
        shown(g):setOpacity(255)
    )");
    frames(6);
    EXPECT_EQ(notes(), "-1 nil true true false false 150 210");
    EXPECT_EQ(pixel(5, 5), kRed) << "the clothes have the greater depth";

    // A part that joins a running group is brought to the group's current frame, 2. Locking the
    // hair keeps its direction at 2 while the clothes turn to 1, and locking the group makes it
    // ignore the next turn.
    run(R"(late = part("green", "cape") g:addPartPlayer(late) g:update(late) note(late:getPlayFrameIndex())
           hair:setLockAction(true) g:setDir(1) g:setPlayTimes(1, true) note(hair:getDir(), clothes:getDir())
           g:setLockAction(true) g:setDir(3) note(g:getDir()))");
    frames(13);
    run("note(g:getPartPlayer('clothes'), tolua.isnull(late), g:removePartPlayer('cape'), g:removePartPlayer('hair'))");
    // After the single pass the unlocked clothes and cape have left the group, and the cape is
    // destroyed. The locked hair did not take on the limit and can still be removed.
    EXPECT_EQ(notes(), "2 2 1 1 over nil true false true");
}

TEST_F(Players, TheBudgetFreesUnusedTexturesOneATick) {
    LWTextureManager budget;
    TextureCache::shared().setTextureManager(&budget);
    const auto record = [&](const std::string& name, int mebibytes) {
        // Keeps the pictures that the fixture wrote for the two figures.
        if (!writable().has(name)) solidImage(1, 1, kRed).savePng(folder + name);
        budget.record(folder + name, mebibytes << 20);
        TextureCache::shared().addImage(folder + name);
    };
    // Lists the first letters of the textures still cached after a drawn frame and the given
    // number of ticks.
    const auto cachedAfter = [&](int ticks) {
        frames();
        while (ticks-- > 0) LWTickMrg::getInstancePtr()->tick(33);
        std::string names;
        for (const std::string name : {"a", "b", "c", "d", "green.png", "red.png"}) {
            if (TextureCache::shared().textureForKey(folder + name)) names += name[0];
        }
        return names;
    };
    record("green.png", 0);
    record("red.png", 34);
    for (const char* name : {"a", "b", "c", "d"}) record(name, 4);
    run("p = part('green') p:setIsBindData(true) shown(p):removeFromParent() shown(part('red')):removeFromParent()");
    // 34 + 4 * 4 MiB reaches the limit without passing it, so nothing is freed.
    EXPECT_EQ(cachedAfter(601), "abcdgr") << "exactly 50 MiB";
    // The red animation goes once its player is gone; the green one stays because its player was
    // marked as binding its data.
    EXPECT_FALSE(cache().getAnimationByName((folder + "red_S_E").c_str()));
    EXPECT_TRUE(cache().getAnimationByName((folder + "green_S_E").c_str()));

    // Brings the total to 60 MiB. This entry has no cached texture behind it, so it counts but
    // cannot be freed.
    budget.record("in use", 10 << 20);
    EXPECT_EQ(cachedAfter(600), "abcdgr");
    EXPECT_EQ(cachedAfter(1), "abdgr");
    budget.record(folder + "b", 1);
    // Recording b afresh spares it, and a goes instead.
    EXPECT_EQ(cachedAfter(9), "bdgr");
    // 60 MiB less c and a is 52: recording b again with one byte left its size at 4 MiB.
    EXPECT_EQ(std::pair(budget.getTotalSize(), budget.getTotalNums()), std::pair(52 << 20, 5));
    run("LWAnimationCache:sharedAnimationCache():removeAllUnusedTextures()");
    EXPECT_FALSE(cache().getAnimationByName((folder + "green_S_E").c_str()));
    LWTickMrg::releaseInstance();
}

}  // namespace
}  // namespace test
