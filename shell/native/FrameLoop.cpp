#include "FrameLoop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

namespace shell {
namespace {

/// Whatever interval a script asks for, the window keeps answering.
constexpr float kLongestWaitSeconds = 1;

std::atomic<bool> interrupted = false;

/// The first signal ends the loop; a second ends the process, should a script be stuck.
void catchInterruptions() {
    struct sigaction action = {};
    action.sa_handler = [](int) { interrupted = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

FrameLoop::FrameLoop(const Options& options, Replay replay, const Client& client)
    : options_(options),
      client_(client),
      replay_(std::move(replay)),
      window_(options.width, options.height, options.headless) {}

FrameLoop::~FrameLoop() {
    shutDownClient();
}

void FrameLoop::shutDownClient() {
    if (!std::exchange(clientShutDown_, true)) client_.shutDown();
}

void FrameLoop::run() {
    catchInterruptions();
    if (options_.fixedStep) client_.useFixedStep();
    client_.init(options_.width, options_.height);
    frameDue_ = std::chrono::steady_clock::now();

    for (int64_t frame = 1; running_ && !interrupted; ++frame) {
        window_.setTextInput(client_.wantsKeyboard());
        while (const auto event = window_.pollEvent()) deliver(*event);
        for (const Event& event : replay_.takeDue(frame)) deliver(event);
        drawFrame();
        if (frame == options_.frames) break;
        if (!options_.fixedStep) waitForNextFrame();
    }
    if (options_.screenshot.empty()) return;
    // The surface shows each frame one frame later: the client draws the last as it shuts down.
    shutDownClient();
    if (surfaceHasLastFrame_) window_.capture();
    window_.saveCapture(options_.screenshot);
}

void FrameLoop::deliver(const Event& event) {
    switch (event.kind) {
        case Event::Kind::kTouch: client_.touch(event.phase, event.finger, event.x, event.y); break;
        case Event::Kind::kText: client_.insertText(event.text); break;
        case Event::Kind::kBackspace: client_.deleteBackward(); break;
        case Event::Kind::kBackground: setInBackground(true); break;
        case Event::Kind::kForeground: setInBackground(false); break;
        case Event::Kind::kQuit: running_ = false; break;
        case Event::Kind::kLoseContext:
            window_.replaceContext();
            surfaceHasLastFrame_ = false;  // its picture went with the context
            client_.init(options_.width, options_.height);
            break;
    }
}

void FrameLoop::setInBackground(bool inBackground) {
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    inBackground ? client_.enterBackground() : client_.enterForeground();
}

void FrameLoop::drawFrame() {
    const client::FrameResult result = client_.frame();
    if (result == client::FrameResult::kEnded) running_ = false;
    if (result != client::FrameResult::kDrawn) return;
    surfaceHasLastFrame_ = true;
    // Any frame may turn out to be the last.
    if (!options_.screenshot.empty()) window_.capture();
    window_.present();
}

void FrameLoop::waitForNextFrame() {
    using Clock = std::chrono::steady_clock;
    const float seconds = client_.frameInterval();
    const std::chrono::duration<float> interval(seconds > 0 ? std::min(seconds, kLongestWaitSeconds) : 0);
    // A late frame is not made up for by hurrying the next ones.
    frameDue_ = std::max(frameDue_ + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(frameDue_);
}

}  // namespace shell
