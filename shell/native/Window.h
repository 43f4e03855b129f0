#pragma once

#include <optional>
#include <string>

#include "Event.h"
#include "engine/render/Image.h"

struct SDL_Window;
union SDL_Event;

namespace shell {

/// The surface with its OpenGL ES 2.0 context, current on the calling thread. The left mouse button is one finger, and
/// the keyboard is the input method. Whatever cannot be done throws `std::runtime_error`.
class Window {
public:
    /// A headless window is off screen and also makes the sound device a silent one.
    Window(int width, int height, bool headless);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Destroys the context with everything in it and makes a new one.
    void replaceContext();

    std::optional<Event> pollEvent();
    void setTextInput(bool enabled);

    /// Keeps what has been drawn, for `saveCapture`. Call it before `present`.
    void capture();
    void saveCapture(const std::string& pngPath) const;
    void present();

private:
    void createContext();
    std::optional<Event> translate(const SDL_Event& event);
    std::optional<Event> translateMouse(engine::TouchPhase phase, int x, int y);

    int width_ = 0;
    int height_ = 0;
    bool headless_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool isMouseDown_ = false;
    engine::Image captured_;  // as GL gives it, bottom row first
};

}  // namespace shell
