#include "engine/render/RenderThread.h"

#include <GLES2/gl2.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

namespace engine {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

/// What the surface holds now, read past the render thread, as the shell reads it between frames.
Color4B surfacePixel(int x, int y) {
    Color4B pixel;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

class RenderThreadTest : public test::StageTest {
protected:
    void SetUp() override { ASSERT_TRUE(RenderThread::isThreaded()) << "the test context is an EGL one"; }

    /// Runs `probe` in the middle of the next frame, while the render thread holds the context.
    template <class Probe>
    void duringFrame(Probe probe) {
        Node* node = show(Node::create());
        bool ran = false;
        node->schedule("probe", [&](float) {
            if (!std::exchange(ran, true)) probe();
        });
        frames();
        node->removeFromParent();
        ASSERT_TRUE(ran);
    }
};

TEST_F(RenderThreadTest, TheSurfaceShowsAFrameOneFrameLaterWhileReadsSeeTheLatest) {
    // Its program is built before the frames that are watched.
    show(ColorLayer::create(kBlack));
    frames(2);
    EXPECT_EQ(surfacePixel(50, 50), kBlack);

    show(ColorLayer::create(kRed));
    frames();
    EXPECT_EQ(surfacePixel(50, 50), kBlack) << "the frame before is on the surface";
    frames();
    EXPECT_EQ(surfacePixel(50, 50), kRed);

    scene()->removeAllChildren();
    frames();
    EXPECT_EQ(surfacePixel(50, 50), kRed);
    EXPECT_EQ(pixel(50, 50), kBlack) << "a read makes what waits first";
    EXPECT_EQ(surfacePixel(50, 50), kBlack);
}

TEST_F(RenderThreadTest, CallsAreMadeInTheirOrderWithTheBytesTheyHadWhenRecorded) {
    std::vector<int> made;
    std::vector<int>* log = &made;
    int value = 1;
    const int* kept = static_cast<const int*>(RenderThread::keep(&value, sizeof value));
    RenderThread::post([log, kept] { log->push_back(*kept); });
    value = 2;
    RenderThread::post([log] { log->push_back(3); });
    EXPECT_TRUE(made.empty()) << "recorded between frames, made with the next";
    RenderThread::run([&] { made.push_back(4); });
    EXPECT_EQ(made, (std::vector<int>{1, 3, 4}));
}

TEST_F(RenderThreadTest, WhatNeedsAnAnswerRunsWhereTheContextIsAndThrowsBackToTheCaller) {
    const std::thread::id engineThread = std::this_thread::get_id();
    std::thread::id between;
    RenderThread::run([&] { between = std::this_thread::get_id(); });
    EXPECT_EQ(between, engineThread);

    duringFrame([&] {
        std::vector<int> made;
        std::vector<int>* log = &made;
        std::thread::id during;
        GLint side = 0;
        RenderThread::post([log] { log->push_back(1); });
        RenderThread::run([&] {
            during = std::this_thread::get_id();
            made.push_back(2);
            glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
        });
        EXPECT_NE(during, engineThread);
        EXPECT_EQ(made, (std::vector<int>{1, 2}));
        EXPECT_GT(side, 0) << "the context is current where the task runs";
        EXPECT_THROW(RenderThread::run([] { throw std::runtime_error("no texture"); }), std::runtime_error);
    });
    EXPECT_EQ(pixel(50, 50), kBlack) << "drawing goes on after a failed task";
}

TEST_F(RenderThreadTest, AFrameThatWaitsForAnAnswerWhileDrawingIsShownWhole) {
    Node* backdrop = show(ColorLayer::create(kRed));
    frames(2);
    frames();
    ASSERT_EQ(surfacePixel(50, 50), kRed);

    // A new backdrop, and two sheets side by side after it: their program is first built while the frame is drawn.
    backdrop->removeFromParent();
    show(ColorLayer::create(kGreen));
    show(Sprite::createWithTexture(Texture::create(test::solidImage(64, 64, kBlue))), 400, 300);
    show(Sprite::createWithTexture(Texture::create(test::solidImage(64, 64, kWhite))), 600, 300);
    frames();
    const std::pair shown{surfacePixel(50, 50), surfacePixel(400, 300)};
    EXPECT_TRUE(shown == std::pair(kRed, kRed) || shown == std::pair(kGreen, kBlue))
        << "the surface holds a whole frame, never the start of one: " << testing::PrintToString(shown);
    frames();
    EXPECT_EQ(surfacePixel(50, 50), kGreen);
    EXPECT_EQ(surfacePixel(400, 300), kBlue);
}

/// What the process has mapped, in bytes.
rlim_t mappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:")) return std::stoul(line.substr(7)) * 1024;
    }
    return 0;
}

TEST(RenderThreadStart, WithoutRoomForTheThreadTheFrameIsDrawnWhereItIs) {
    // The process of its own is this program started again, as the other threads cannot be forked.
    if (LW_TESTS_EMULATED) GTEST_SKIP() << "an emulated program cannot start itself again";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a process of its own, whose first frame finds no room for another thread's stack.
    EXPECT_EXIT(
        {
            test::useGlContext();
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            const rlimit before = limit;
            limit.rlim_cur = mappedBytes() + (4 << 20);
            setrlimit(RLIMIT_AS, &limit);
            const test::Stage stage;
            setrlimit(RLIMIT_AS, &before);
            test::Stage::show(ColorLayer::create(kRed));
            test::Screen::frames();
            std::exit(surfacePixel(50, 50) == kRed ? 0 : 1);
        },
        testing::ExitedWithCode(0), "cannot start");
}

TEST_F(RenderThreadTest, ALabelSizedTextureIsMadeWithoutWaitingForTheFrameBeingDrawn) {
    frames(2);
    // Names are made ahead, a few dozen at a time.
    const RefPtr<Texture> first = Texture::create(test::solidImage(1, 1, kRed));
    // The frame before holds the render thread until the texture is made, or for two seconds.
    std::atomic<bool> made = false;
    std::atomic<bool> heldOut = false;
    RenderThread::post([made = &made, heldOut = &heldOut] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!*made && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        *heldOut = !*made;
    });
    Sprite* sprite = nullptr;
    duringFrame([&] {
        sprite = show(Sprite::createWithTexture(Texture::create(test::solidImage(200, 30, kRed))), 100, 100);
        made = true;
        EXPECT_FALSE(heldOut) << "the texture waited for the render thread";
    });
    frames();
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 200);
}

TEST_F(RenderThreadTest, TheFrameAfterOneShownAtOnceHasNothingNewForTheSurface) {
    show(ColorLayer::create(kRed));
    frames(3);
    frames();
    EXPECT_TRUE(RenderThread::takeNewPicture()) << "the frame before was drawn";

    loseContext();
    frames();
    EXPECT_TRUE(RenderThread::takeNewPicture()) << "the first frame in a new context is shown at once";
    EXPECT_EQ(surfacePixel(50, 50), kRed);
    frames();
    EXPECT_FALSE(RenderThread::takeNewPicture()) << "nothing was drawn on the surface since";
    frames();
    EXPECT_TRUE(RenderThread::takeNewPicture());
}

}  // namespace
}  // namespace engine
