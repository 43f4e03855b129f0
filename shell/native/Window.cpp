/*
 * Opens an SDL window with an OpenGL ES 2.0 context, turns SDL's events into the shell's own and
 * can save the drawn picture as a PNG. Hints are set before the video subsystem starts and GL
 * attributes before the window is created, since SDL reads them at those moments. Input flows from
 * pollEvent through translate to the helper for its kind. A screenshot takes two steps: capture
 * reads the pixels back and saveCapture turns a copy of them into a file.
 */
#include "Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>

namespace shell {
namespace {

using engine::TouchPhase;
using Kind = Event::Kind;

constexpr uint8_t kOpaque = 255;
constexpr char kOffscreenDriver[] = "offscreen";

[[noreturn]] void failWithSdlError(const std::string& what) {
    // SDL_GetError reports the latest failure, so call this before another SDL call can replace
    // the message.
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void startVideo(bool headless) {
    // Without this hint SDL would catch SIGINT and SIGTERM and turn them into quit events. It has
    // to be set before SDL starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (headless) {
        // The override priority wins over the environment variables that also choose SDL's
        // drivers. The audio hint takes effect later, when audio is started.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failWithSdlError("cannot open the display");
    // SDL falls back to it without a word, and the user would wait for a window that never comes.
    if (!headless && std::string_view(SDL_GetCurrentVideoDriver()) == kOffscreenDriver) {
        throw std::runtime_error("there is no display; use --headless");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // These are minimum sizes in bits. SDL asks for no stencil buffer by default, so it must be
    // requested here.
    for (const SDL_GLattr size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(size, 8);
    }
}

// SDL reports these keys as key presses and not as typed text. Printable characters come through
// SDL_TEXTINPUT instead, and translating them here as well would enter them twice.
std::optional<Event> translateKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) return Event{.kind = Kind::kBackspace};
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return Event{.kind = Kind::kText, .text = "\n"};
    return std::nullopt;
}

std::optional<Event> translateWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) return Event{.kind = Kind::kBackground};
    if (change == SDL_WINDOWEVENT_RESTORED) return Event{.kind = Kind::kForeground};
    return std::nullopt;
}

}  // namespace

Window::Window(int width, int height, bool headless) : width_(width), height_(height), headless_(headless) {
    startVideo(headless);
    window_ =
        SDL_CreateWindow("lwclient", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    if (!window_) failWithSdlError("cannot open a window");
    createContext();
}

Window::~Window() {
    // The window itself goes with the process. Destroying it would unload the GL driver, and a leak checker would then
    // report everything that the driver's globals point to.
    SDL_GL_DeleteContext(context_);
    SDL_HideWindow(window_);
}

// SDL_GL_CreateContext also makes the new context current, and the swap interval applies to the
// current context. It is therefore set again after each creation, including the one in
// replaceContext.
void Window::createContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) failWithSdlError("cannot create an OpenGL ES 2.0 context");
    SDL_GL_SetSwapInterval(0);  // the frame loop keeps the pace
}

void Window::replaceContext() {
    // The surface outlives the context; on a device its picture is lost too.
    glClearColor(0, 0, 0, 1);
    // This has to happen before the deletion, as a GL call needs a current context.
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_DeleteContext(context_);
    createContext();
}

std::optional<Event> Window::pollEvent() {
    // Events that translate to nothing are skipped here, so an empty result means that the queue
    // has run dry, not that an event was of no interest.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = translate(event)) return translated;
    }
    return std::nullopt;
}

std::optional<Event> Window::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Event{.kind = Kind::kQuit};
        case SDL_WINDOWEVENT: return translateWindowChange(event.window.event);
        case SDL_TEXTINPUT: return Event{.kind = Kind::kText, .text = event.text.text};
        case SDL_KEYDOWN: return translateKey(event.key.keysym.sym);
        case SDL_MOUSEMOTION: return translateMouse(TouchPhase::kMoved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return translateMouse(event.button.state == SDL_PRESSED ? TouchPhase::kBegan : TouchPhase::kEnded,
                                  event.button.x, event.button.y);
        default: return std::nullopt;
    }
}

std::optional<Event> Window::translateMouse(TouchPhase phase, int x, int y) {
    // A move with no button held, or a release whose press was not seen, is dropped, so a touch
    // sequence starts with kBegan. A move leaves the flag set; a release clears it.
    if (phase != TouchPhase::kBegan && !isMouseDown_) return std::nullopt;
    isMouseDown_ = phase != TouchPhase::kEnded;
    return Event{.kind = Kind::kTouch, .phase = phase, .x = static_cast<float>(x), .y = static_cast<float>(y)};
}

void Window::setTextInput(bool enabled) {
    if (enabled == static_cast<bool>(SDL_IsTextInputActive())) return;
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

// The back buffer's contents are undefined after a swap, which is why the pixels must be read
// before present.
void Window::capture() {
    if (captured_.empty()) captured_ = engine::Image::blank(width_, height_);
    // A row of RGBA bytes is a multiple of four long, 3840 for a width of 960, so GL's default
    // pack alignment of 4 adds no padding between rows.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, captured_.pixels.data());
}

void Window::saveCapture(const std::string& pngPath) const {
    constexpr size_t kPixel = engine::Image::kBytesPerPixel;
    // The work is done on a copy, so the capture keeps GL's row order and can be saved again. With
    // no capture yet, a blank picture is saved.
    engine::Image picture = captured_.empty() ? engine::Image::blank(width_, height_) : captured_;
    // At a height of 640, GL's first row, the bottom one, becomes row 639, as a PNG starts at the
    // top.
    picture.flipVertically();
    // The screen ignores alpha.
    for (size_t alpha = kPixel - 1; alpha < picture.pixels.size(); alpha += kPixel) picture.pixels[alpha] = kOpaque;
    if (!picture.savePng(pngPath)) throw std::runtime_error("the screenshot was not saved");
}

void Window::present() {
    // Off screen no swap would make the driver do the frame's work.
    headless_ ? glFinish() : SDL_GL_SwapWindow(window_);
}

}  // namespace shell
