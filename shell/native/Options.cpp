/*
 * Turns the command line into an Options value or throws a UsageError that tells the user what was
 * expected. Defaults are set first, then one pass from left to right overwrites them, so the last
 * of a repeated option wins. Paths are only stored here, not opened.
 */
#include "Options.h"

#include "ParseNumber.h"

namespace shell {
namespace {

constexpr int kLargestSide = 8192;

void parseSize(const std::string& text, Options& options) {
    const size_t cross = text.find('x');
    const auto side = [&](const std::string& digits) {
        // Text that gives no number becomes 0 and so fails the same range check as a size that is
        // too small.
        const int pixels = parseNumber<int>(digits).value_or(0);
        // The missing cross is tested here too, since "960" alone would otherwise pass as a width.
        if (cross == std::string::npos || pixels < 1 || pixels > kLargestSide) {
            throw UsageError("--size takes WxH, each from 1 to " + std::to_string(kLargestSide) + ", not " + text);
        }
        return pixels;
    };
    // In "960x640" the cross is at 3, so the width is read from "960" and the height from "640".
    options.width = side(text.substr(0, cross));
    options.height = side(text.substr(cross + 1));
}

int parseFrameCount(const std::string& text) {
    const int count = parseNumber<int>(text).value_or(0);
    // FrameLoop counts from 1 and compares for equality, so a limit of 0 would never be reached.
    if (count < 1) throw UsageError("--frames takes a number from 1 up, not " + text);
    return count;
}

}  // namespace

// The defaults are written out by hand, so a change to one in the code needs a change here.
const char* const Options::kHelp = R"(Usage: lwclient [OPTION]...

  --apk FILE         the application package, a zip with an assets/ folder (default: the sample's)
  --data DIR         the writable root, created when missing (default: data/ beside this program)
  --size WxH         the surface in pixels (default: 960x640)
  --headless         no window and no sound device
  --frames N         end after N frames
  --fixed-step       every frame lasts one frame interval on the engine's clock, and none waits
  --input FILE       replay the events in FILE, each just before its frame; the first frame is 1:
                       FRAME down|move|up|cancel ID X Y      (pixels from the top left)
                       FRAME text STRING
                       FRAME enter|backspace|background|foreground|lose-context
  --screenshot FILE  save the last frame as PNG

The log goes to standard error. Exit status: 0 after a clean end, 2 for a bad option or package, 1 for other failures.
)";

Options Options::parse(const std::string& home, const std::vector<std::string>& arguments) {
    Options options;
    // The names are appended as they are, so `home` must end with a slash: "/opt/lw/" gives
    // "/opt/lw/sample.apk".
    options.package = home + "sample.apk";
    options.dataFolder = home + "data";
    // The loop has no step of its own: reading a name advances `next`, and so does fetching a
    // value.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        // Call it only for options that take a value, as it consumes the next argument. An empty
        // argument counts as missing.
        const auto value = [&] {
            if (next == arguments.end() || next->empty()) throw UsageError(name + " needs a value");
            return *next++;
        };
        if (name == "--apk") {
            options.package = value();
        } else if (name == "--data") {
            options.dataFolder = value();
        } else if (name == "--size") {
            parseSize(value(), options);
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--frames") {
            options.frames = parseFrameCount(value());
        } else if (name == "--fixed-step") {
            options.fixedStep = true;
        } else if (name == "--input") {
            options.replay = value();
        } else if (name == "--screenshot") {
            options.screenshot = value();
        } else if (name == "--help") {
            // Only sets the flag; parsing goes on, so a bad option after it still throws.
            options.help = true;
        } else {
            throw UsageError("unknown option " + name + "; --help lists them");
        }
    }
    return options;
}

}  // namespace shell
