/*
 * Gives tests a hidden offscreen GL window and drives the director in it frame by frame on a
 * frozen clock. The window and its context are globals of this file, created on first use and kept
 * from one stage to the next. A stage freezes the clock, sets up the view and starts an empty
 * scene; after that, touches go in through the view, frames advance the clock and run the
 * director's loop, and pixels come back from the renderer. Nothing moves between frames, so a test
 * must run frames to see the effect of a change.
 */
#include "support/Stage.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

using namespace engine;

// The unary plus promotes each channel to int, so that it prints as a number and not as a
// character.
void engine::PrintTo(Color4B color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

void engine::PrintTo(Point point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void engine::PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.x << ", " << rect.y << ") " << rect.width << " x " << rect.height;
}

namespace test {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error(std::string("no GL context: ") + SDL_GetError());
}

void openWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL reads this hint while it initialises. Without it SDL would turn SIGINT and SIGTERM into
    // quit events, and Ctrl+C would not stop the tests.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // The attributes apply to windows and contexts created later, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    window = SDL_CreateWindow("test", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    require(window);
}

// Compares the largest difference of the four channels, alpha included. The subtraction is done in
// int, so it cannot wrap.
bool channelsAreNear(Color4B a, Color4B b, int tolerance) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= tolerance;
}

}  // namespace

void useGlContext() {
    if (!window) openWindow();
    // SDL makes a new context current on the calling thread. When both exist already, this
    // function changes nothing.
    if (!context) require((context = SDL_GL_CreateContext(window)));
}

void replaceGlContext() {
    // Clearing the pointer is what makes useGlContext create a new context; the window stays.
    SDL_GL_DeleteContext(std::exchange(context, nullptr));
    useGlContext();
}

Image solidImage(int width, int height, Color4B color) {
    Image image = Image::blank(width, height);
    for (size_t i = 0; i < image.pixels.size(); i += sizeof color) std::memcpy(&image.pixels[i], &color, sizeof color);
    return image;
}

testing::AssertionResult isNear(Color4B actual, Color4B expected, int tolerance) {
    if (channelsAreNear(actual, expected, tolerance)) return testing::AssertionSuccess();
    // PrintToString finds the PrintTo overloads above, so a failure shows readable channels.
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}

double shareDiffering(const Image& a, const Image& b, int tolerance) {
    // Two empty images count as wholly different, which also keeps the division below from having
    // a zero divisor.
    if (a.width != b.width || a.height != b.height || a.empty()) return 1;
    if (a.pixels == b.pixels) return 0;
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) differing += !channelsAreNear(a.pixelAt(x, y), b.pixelAt(x, y), tolerance);
    }
    // On a 960 x 640 picture, 6144 differing pixels give 6144 / 614400 = 0.01.
    return static_cast<double>(differing) / (a.width * a.height);
}

void Screen::frames(int count) {
    // For a count of 5, four frames go through unseenFrames, which calls back with a count of 1,
    // and the fifth is drawn at full size. A count below 1 does nothing.
    if (count > 1) unseenFrames(count - 1);
    if (count < 1) return;
    Clock::advanceSeconds(kFrameSeconds);
    Director::shared().mainLoop();
}

void Screen::unseenFrames(int count) {
    const Size thumbnail(24, 16);
    const GLView& view = GLView::shared();
    // Only the output size shrinks. The design resolution stays, so places in points mean the same
    // in these frames.
    Renderer::shared().setScreen(thumbnail, view.getDesignResolutionSize());
    for (int i = 0; i < count; ++i) frames();
    // Without this the next visible frame and the pixel reads after it would be at thumbnail size.
    Renderer::shared().setScreen(view.getFrameSize(), view.getDesignResolutionSize());
}

void Screen::runFor(double seconds) {
    // Rounds to whole frames: 0.1 s is 3 frames, and less than 1/60 s is none.
    frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void Screen::touch(TouchPhase phase, float x, float y, int id) {
    const GLView& view = GLView::shared();
    // The view is handed frame pixels counted from the top, so y is scaled and then flipped: at
    // scale 1 and height 640, y = 100 becomes 540.
    view.handleTouch(phase, id, x * view.getScaleX(), view.getFrameSize().height - y * view.getScaleY());
}

void Screen::tap(float x, float y) {
    press(x, y);
    frames();
    lift(x, y);
    frames();
}

Image Screen::screenshot() {
    return Renderer::shared().readPixels();
}

Color4B Screen::pixel(int x, int y) {
    return Renderer::shared().readPixels(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1)).pixelAt(0, 0);
}

int Screen::litPixels(const Rect& area) {
    const Image shot = Renderer::shared().readPixels(area);
    int lit = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) lit += shot.pixelAt(x, y) != kBlack;
    }
    return lit;
}

void Screen::loseContext() {
    // The new context must be current before the director recovers, since its GL objects went with
    // the old one.
    replaceGlContext();
    Director::shared().recoverFromLostContext();
}

void Screen::present() {
    SDL_GL_SwapWindow(window);
}

Stage::Stage() {
    // The context comes first because the frame at the end already draws. The clock is frozen
    // before the director starts, so that time moves by whole frames from the beginning.
    useGlContext();
    Clock::freeze();
    Director& director = Director::shared();
    GLView::shared().setFrameSize(kScreenWidth, kScreenHeight);
    director.setGLView(&GLView::shared());
    director.setAnimationInterval(kFrameSeconds);
    director.runWithScene(Scene::create());
    frames();
}

Stage::~Stage() {
    // The director is reset while the clock still stands. The window and context are left for the
    // next stage.
    Director::shared().reset();
    Clock::unfreeze();
}

}  // namespace test
