// What a frame of sprites moved from Lua costs the main thread, beside LÖVE drawing the same scene with the same
// renderer. Both sides draw without a frame cap, finish the GPU's work before each present, and take turns.

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderThread.h"
#include "engine/render/Renderer.h"
#include "support/Figures.h"
#include "support/LuaFixture.h"
#include "support/Stage.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr int kSpriteWidth = 64;
constexpr int kSpriteHeight = 96;
constexpr int kSheetColumns = 8;
constexpr int kSheetRows = 5;
constexpr int kWarmFrames = 10;
constexpr int kTurns = 5;
constexpr double kMostMainThreadShare = 0.9;

/// What one side spent on a frame, the best of its turns.
struct FrameCost {
    // The two times are kept apart and may come from different turns. The draw calls are simply
    // the latest turn's.
    void keepBest(const FrameCost& turn) {
        mainThread = std::min(mainThread, turn.mainThread);
        wall = std::min(wall, turn.wall);
        drawCalls = turn.drawCalls;
    }

    // Infinity loses to any measured time, so a turn that yielded no figures cannot pass for the
    // best.
    double mainThread = HUGE_VAL;
    double wall = HUGE_VAL;
    double drawCalls = 0;
};

/// Cells of 64 x 96: an opaque body of the cell's own colour in a half-transparent rim, and clear corners.
Image makeSheet() {
    // The 8 columns make 512 pixels of width. The 5 rows of cells fill 480 of the 512 lines, and
    // the loop leaves the rest blank.
    Image sheet = Image::blank(kSheetColumns * kSpriteWidth, 512);
    for (int y = 0; y < kSheetRows * kSpriteHeight; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            // Numbers the cells row by row: pixel (70, 100) lies in column 1 of row 1, which is
            // cell 9.
            const int cell = y / kSpriteHeight * kSheetColumns + x / kSpriteWidth;
            // Measures from the pixel's middle as a share of the cell, from about -0.5 to 0.5, so
            // the body comes out as an ellipse in the tall cell.
            const double dx = (x % kSpriteWidth + 0.5) / kSpriteWidth - 0.5;
            const double dy = (y % kSpriteHeight + 0.5) / kSpriteHeight - 0.5;
            const double reach = std::hypot(dx, dy);
            // A corner is about 0.7 from the centre and so clear; the middle of an edge is just
            // under 0.5 and belongs to the rim.
            const uint8_t alpha = reach < 0.35 ? 255 : reach < 0.5 ? 128 : 0;
            // For the last cell, 39, red is 235 and green is 16, so neither leaves the range of a
            // byte.
            const Color4B color(static_cast<uint8_t>(40 + cell * 5), static_cast<uint8_t>(250 - cell * 6),
                                static_cast<uint8_t>(x * 255 / sheet.width), alpha);
            // Copies the colour's four bytes as they lie in memory, so Color4B must have the byte
            // order of the image's pixels.
            std::memcpy(&sheet.pixels[(static_cast<size_t>(y) * sheet.width + x) * 4], &color, sizeof color);
        }
    }
    return sheet;
}

// Processor time of the calling thread only: neither its waiting nor the work of the render thread
// counts.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Counts from an arbitrary moment, so only differences between two calls mean anything.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A profiler can ask for more frames than a turn of the comparison times.
int profiledFrames = 0;

int timedFrames(int sprites) {
    // Overrides the count whatever the number of sprites; 0 leaves the choice to the next line,
    // 100 frames for 1,000 sprites and 20 for 10,000.
    if (profiledFrames > 0) return profiledFrames;
    return sprites > 1000 ? 20 : 100;
}

/// The same places as the peer's script, turned to the engine's lower-left origin.
constexpr char kOurScene[] = R"(
function startSprites(count, sheetPath)
    local scene = Director:shared():getRunningScene()
    local sheet = TextureCache:shared():addImage(sheetPath)
    local sprites = {}
    for i = 0, count - 1 do
        local cell = i % 40
        local sprite = Sprite:createWithTexture(sheet, Rect(cell % 8 * 64, math.floor(cell / 8) * 96, 64, 96))
        sprite:setAnchorPoint(Point(0, 0))
        scene:addChild(sprite)
        sprites[i + 1] = sprite
    end
    local frame = 0
    Scheduler.scheduleUpdate(scene, function()
        frame = frame + 1
        for i = 0, count - 1 do
            sprites[i + 1]:setPosition((i * 37 + frame * 3) % 896, 544 - (i * 53 + frame * 2) % 544)
        end
    end)
end

function stopSprites()
    local scene = Director:shared():getRunningScene()
    Scheduler.unscheduleUpdate(scene)
    scene:removeAllChildren()
end
)";

class OurSide {
public:
    explicit OurSide(std::string sheetPath) : sheetPath_(std::move(sheetPath)) { lua_.run(kOurScene); }

    FrameCost turn(int sprites, Image& picture) {
        // The path goes into a Lua string in single quotes, so it must not contain a quote or a
        // backslash.
        lua_.run("startSprites(" + std::to_string(sprites) + ", '" + sheetPath_ + "')");
        for (int frame = 1; frame <= kWarmFrames; ++frame) {
            draw();
            // The picture is of the last warm frame, outside the timing, and is taken before
            // presenting, after which the back buffer's content is no longer guaranteed.
            if (frame == kWarmFrames) picture = test::Screen::screenshot();
            test::Screen::present();
        }
        const int frames = timedFrames(sprites);
        const double mainThreadStart = threadSeconds();
        const double wallStart = wallSeconds();
        for (int frame = 0; frame < frames; ++frame) {
            draw();
            test::Screen::present();
        }
        // Read before the wait below, so that finishing the last frame counts towards the wall
        // time but not the main thread's.
        const double mainThread = threadSeconds() - mainThreadStart;
        // The render thread draws each frame during the next, so the last one's calls still wait: they belong to this
        // turn's time, as the peer's last frame belongs to its own.
        RenderThread::finish();
        glFinish();
        // The draw calls have to be read here, before the frame that follows on the emptied scene.
        const FrameCost cost{mainThread / frames, (wallSeconds() - wallStart) / frames,
                             static_cast<double>(Renderer::shared().drawCalls())};
        lua_.run("stopSprites()");
        test::Screen::frames();
        return cost;
    }

private:
    static void draw() {
        test::Screen::frames();
        glFinish();
    }

    test::LuaFixture lua_;
    std::string sheetPath_;
};

/// Runs the peer's script in a process of its own and reads its one line of figures.
class PeerSide {
public:
    PeerSide(std::string sheetPath, std::string pictureFolder)
        : sheetPath_(std::move(sheetPath)), pictureFolder_(std::move(pictureFolder)) {}

    // The shell's own look-up answers: it exits with 0 only if it finds the command.
    static bool isInstalled() { return std::system("command -v love >/dev/null 2>&1") == 0; }

    FrameCost turn(int sprites, const char* mode, Image& picture) const {
        const std::string picturePath = pictureFolder_ + mode + ".rgba";
        // The process started below inherits these variables. The last argument replaces the
        // values of an earlier turn.
        setenv("BENCH_SPRITES", std::to_string(sprites).c_str(), 1);
        setenv("BENCH_MODE", mode, 1);
        setenv("BENCH_WARM_FRAMES", std::to_string(kWarmFrames).c_str(), 1);
        setenv("BENCH_TIMED_FRAMES", std::to_string(timedFrames(sprites)).c_str(), 1);
        setenv("BENCH_SHEET", sheetPath_.c_str(), 1);
        setenv("BENCH_SCREENSHOT", picturePath.c_str(), 1);
        FrameCost cost;
        // The peer runs as it ships, without the launcher's setting of the heap.
        FILE* peer = popen("env -u GLIBC_TUNABLES love " LW_SOURCE_DIR "/bench/love 2>/dev/null", "r");
        // Without a process the times stay infinite, and keepBest passes over them.
        if (!peer) return cost;
        char line[256] = {};
        while (std::fgets(line, sizeof line, peer)) {
            // A line of another form leaves the figures untouched; if several match, the last one
            // stands.
            std::sscanf(line, "frame cpu %lf wall %lf calls %lf", &cost.mainThread, &cost.wall, &cost.drawCalls);
        }
        // Waits for the process to end, so the picture's file is no longer being written when it
        // is read.
        pclose(peer);
        picture = Image::blank(test::kScreenWidth, test::kScreenHeight);
        const std::string pixels = test::readFile(picturePath);
        // The file holds bare pixels with no header, so its length must match exactly. A missing
        // or cut file leaves the picture blank, and the comparison of pictures then shows it.
        if (pixels.size() == picture.pixels.size()) std::memcpy(picture.pixels.data(), pixels.data(), pixels.size());
        return cost;
    }

private:
    std::string sheetPath_;
    std::string pictureFolder_;
};

void reportScene(int sprites, const FrameCost& ours, const FrameCost& plain, const FrameCost& batch) {
    const std::string scene = std::to_string(sprites) + " moving sprites";
    bench::report(scene + ": draw calls a frame, ours", ours.drawCalls);
    bench::report(scene + ": draw calls a frame, LÖVE's plain draw", plain.drawCalls);
    bench::report(scene + ": our main thread a frame", ours.mainThread * 1e3, "ms");
    bench::report(scene + ": LÖVE's main thread, plain draw", plain.mainThread * 1e3, "ms");
    bench::report(scene + ": LÖVE's main thread, sprite batch", batch.mainThread * 1e3, "ms");
    // Below 1 our side is the cheaper: 1.8 ms against 2 ms gives 0.9, the most that passes.
    bench::reportAtMost(scene + ": our main thread, against LÖVE's plain draw", ours.mainThread / plain.mainThread,
                        kMostMainThreadShare, "x");
    bench::reportAtMost(scene + ": our main thread, against LÖVE's sprite batch", ours.mainThread / batch.mainThread,
                        kMostMainThreadShare, "x");
    // The first pair fixes the type of the list, which lets the second be written in bare braces.
    for (const auto& [peer, cost] : {std::pair{"plain draw", plain}, {"sprite batch", batch}}) {
        const std::string what = scene + ": our frame (wall), against LÖVE's " + peer;
        // The wall time has to meet a limit only in the large scene; in the small one it is just
        // reported.
        if (sprites >= 10000) {
            bench::reportAtMost(what, ours.wall / cost.wall, 1, "x");
        } else {
            bench::report(what, ours.wall / cost.wall, "x");
        }
    }
}

}  // namespace

/// `sprites ours COUNT [FRAMES]` draws our side alone for a while, for a profiler.
int main(int argc, char** argv) {
    setLogSink([](std::string_view) {});
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "ours") {
        // Text that is no number gives 0, and with it the usual count of frames.
        if (argc == 4) profiledFrames = std::atoi(argv[3]);
        const test::Stage stage;
        const test::TempDir folder;
        makeSheet().savePng(folder.path("sheet.png"));
        OurSide ours(folder.path("sheet.png"));
        Image picture;
        FrameCost best;
        for (int turn = 0; turn < kTurns; ++turn) best.keepBest(ours.turn(std::atoi(argv[2]), picture));
        bench::report("our main thread a frame", best.mainThread * 1e3, "ms");
        bench::report("our frame (wall)", best.wall * 1e3, "ms");
        return 0;
    }
    if (!PeerSide::isInstalled()) {
        std::puts("LÖVE is not installed (tools/setup.sh --bench installs it): no figures beside it");
        // A missing peer is no failure, so the exit code stays 0.
        return 0;
    }
    // Comes before our side, which needs the stage's screen, and so outlives it.
    const test::Stage stage;
    const test::TempDir folder;
    const std::string sheetPath = folder.path("sheet.png");
    // Both sides load the sheet from this one file, so they draw from the same pixels.
    makeSheet().savePng(sheetPath);
    OurSide ours(sheetPath);
    const PeerSide peer(sheetPath, folder.path());

    for (const int sprites : {1000, 10000}) {
        FrameCost our;
        FrameCost plain;
        FrameCost batch;
        Image ourPicture;
        Image plainPicture;
        Image batchPicture;
        // The three take turns within each round, so that a busy spell of the machine does not
        // fall on one alone. Each turn overwrites its picture, and the last round's are compared.
        for (int turn = 0; turn < kTurns; ++turn) {
            our.keepBest(ours.turn(sprites, ourPicture));
            plain.keepBest(peer.turn(sprites, "plain", plainPicture));
            batch.keepBest(peer.turn(sprites, "batch", batchPicture));
        }
        reportScene(sprites, our, plain, batch);
        const std::string pixels = "pixels of " + std::to_string(sprites) + " in which LÖVE's picture differs, ";
        bench::reportAtMost(pixels + "plain draw", 100 * test::shareDiffering(ourPicture, plainPicture, 1), 0, "%");
        bench::reportAtMost(pixels + "sprite batch", 100 * test::shareDiffering(ourPicture, batchPicture, 1), 0, "%");
    }
}
