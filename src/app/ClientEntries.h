#pragma once

#include <string>

#include "engine/input/Touch.h"

/// How a shell drives the client: `open`, `init`, then frames and input, and `shutDown` at the end. All are called on
/// the GL thread, and all but `open` with the GL context current. The JNI entries are thin wrappers over these.
namespace client {

/// The numbers are those of the Java entry.
enum class FrameResult {
    kDrawn = 0,
    /// There is nothing new to show: the game is in the background, or has stopped its frames, or the frame came right
    /// after one that was shown at once, while the render thread had nothing to draw.
    kSkipped = 1,
    kEnded = 2,
};

/// Names the application package and the writable root, an existing folder. False, with one log line, when the
/// package cannot be used.
bool open(const std::string& packagePath, const std::string& writableRoot);

/// From now on the engine's clock stands still but for one frame interval with each frame.
void useFixedStep();

/// There is a fresh GL context, on a surface of this many pixels. The first call launches the application; a later
/// one rebuilds what was lost with the previous context.
void init(int width, int height);

FrameResult frame();
/// The seconds that the game wants from one frame to the next.
float frameInterval();

/// In pixels from the top left.
void touch(engine::TouchPhase phase, int id, float x, float y);

/// Whether a text field is waiting for input.
bool wantsKeyboard();
/// UTF-8; a line feed is the enter key.
void insertText(const std::string& text);
void deleteBackward();

void enterBackground();
void enterForeground();

/// Ends the game, stops every thread and releases everything. `open` may follow again.
void shutDown();

}  // namespace client
