#pragma once

#include <chrono>

#include "Client.h"
#include "Options.h"
#include "Replay.h"
#include "Window.h"

namespace shell {

/// Gives an opened client its window, input and frames.
class FrameLoop {
public:
    FrameLoop(const Options& options, Replay replay, const Client& client);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    /// Shuts the client down, while its GL context is still there.
    ~FrameLoop();

    /// Until the last frame, the client's own end, the window's closing, or SIGINT or SIGTERM.
    void run();

private:
    void deliver(const Event& event);
    void setInBackground(bool inBackground);
    void drawFrame();
    void waitForNextFrame();
    void shutDownClient();

    const Options& options_;
    const Client& client_;
    Replay replay_;
    Window window_;
    bool running_ = true;
    bool inBackground_ = false;
    /// The last frame that the client drew is on the surface, once what waits has been drawn.
    bool surfaceHasLastFrame_ = false;
    bool clientShutDown_ = false;
    std::chrono::steady_clock::time_point frameDue_;
};

}  // namespace shell
