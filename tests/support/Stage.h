#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace engine {
void PrintTo(Color4B color, std::ostream* out);
void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
}  // namespace engine

namespace test {

constexpr int kScreenWidth = 960;
constexpr int kScreenHeight = 640;
constexpr double kFrameSeconds = 1.0 / 30;

constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};

/// Makes a real GL context of the screen's size current. It is made once and serves the whole program.
void useGlContext();
/// Destroys that context and makes a new one, as a phone does to an application in the background.
void replaceGlContext();

/// A picture of one colour.
engine::Image solidImage(int width, int height, engine::Color4B color);

testing::AssertionResult isNear(engine::Color4B actual, engine::Color4B expected, int tolerance = 3);
/// The share of pixels, from 0 to 1, that differ by more than the tolerance; 1 when the sizes differ.
double shareDiffering(const engine::Image& a, const engine::Image& b, int tolerance = 3);

/// Frames, fingers and pixels of whatever the director is running, on a frozen clock. Places are points from the
/// screen's lower left.
class Screen {
public:
    /// Each lasts 1/30 s. All but the last are unseen.
    static void frames(int count = 1);
    /// Whole frames, drawn at thumbnail size: filling the screen is most of a software renderer's time.
    static void unseenFrames(int count = 1);
    static void runFor(double seconds);

    static void touch(engine::TouchPhase phase, float x, float y, int id = 0);
    static void press(float x, float y, int id = 0) { touch(engine::TouchPhase::kBegan, x, y, id); }
    static void moveTo(float x, float y, int id = 0) { touch(engine::TouchPhase::kMoved, x, y, id); }
    static void lift(float x, float y, int id = 0) { touch(engine::TouchPhase::kEnded, x, y, id); }
    /// A press and a lift with a frame after each.
    static void tap(float x, float y);

    /// Both read the last frame drawn.
    static engine::Image screenshot();
    static engine::Color4B pixel(int x, int y);
    /// How many pixels of the area are not black.
    static int litPixels(const engine::Rect& area);

    static void loseContext();
    /// Puts the frame on the surface, as the shell does after each.
    static void present();
};

/// A director running an empty scene in a real GL context. Everything is reset when it goes.
class Stage : public Screen {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static engine::Scene* scene() { return engine::Director::shared().getRunningScene(); }

    template <class T>
    static T* show(T* node, float x = 0, float y = 0) {
        node->setPosition(engine::Point(x, y));
        scene()->addChild(node);
        return node;
    }
};

class StageTest : public testing::Test, protected Stage {};

}  // namespace test
