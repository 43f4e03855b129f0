// What a crowd costs before it is rasterised, and what crossing a large map leaves in memory.

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "framework/lw/animation/LWActionPlayer.h"
#include "framework/lw/animation/LWGroupPlayer.h"
#include "framework/lw/base/package/LWPathUtil.h"
#include "framework/lw/text/CCLabelSDL.h"
#include "framework/lw/texture/LWTextureManager.h"
#include "support/AppPackage.h"
#include "support/Figures.h"
#include "support/WaitFor.h"
#include "support/Worlds.h"
#include "world/LWGameWorld.h"
#include "world/entity/LWStateEntity.h"
#include "world/map/LWTileMap.h"

using namespace engine;

// In place of the driver's, so that nothing is rasterised.
void glDrawElements(GLenum, GLsizei, GLenum, const void*) {}
void glClear(GLbitfield) {}

namespace {

constexpr double kMebibyte = 1 << 20;
constexpr int kCrowd = 500;
/// On a machine shared with builds, one turn's ratio ranged from 0.7 to 3; the medians of this many, with the heap on
/// huge pages as `make bench` gives it, agreed within a tenth in three runs in a row.
constexpr int kCrowdTurns = 19;
constexpr char kGameFont[] = "WRYH.ttf";

/// The game's font where labels look for it, in the writable root, as the sample has it.
struct GameFont {
    GameFont() {
        LWPathUtil::reset();
        std::filesystem::create_directory(package.writable().path("Resources"));
        std::filesystem::create_symlink(LW_SAMPLE_FONT, package.writable().path(std::string("Resources/") + kGameFont));
    }
    ~GameFont() { LWPathUtil::reset(); }

    test::AppPackage package;
};

/// Switches a profiler on for the timed frames alone, through the control and acknowledgement pipes that `perf record
/// --control fifo:CONTROL,ACK -D -1` reads and writes, named by `WORLD_PERF_CONTROL` and `WORLD_PERF_ACK`.
class ProfiledFrames {
public:
    ProfiledFrames() {
        const char* control = std::getenv("WORLD_PERF_CONTROL");
        const char* ack = std::getenv("WORLD_PERF_ACK");
        if (!control || !ack) return;
        control_.open(control);
        ack_.open(ack);
    }

    void enable() { send("enable"); }
    void disable() { send("disable"); }

private:
    void send(const char* command) {
        if (!control_.is_open()) return;
        control_ << command << std::endl;
        std::string answer;
        std::getline(ack_, answer);
    }

    std::ofstream control_;
    std::ifstream ack_;
};

ProfiledFrames& profiledFrames() {
    static ProfiledFrames frames;
    return frames;
}

/// What a crowd's frame costs, and how it is drawn.
struct CrowdFrame {
    std::vector<double> frames;
    double seconds = 0;
    size_t drawCalls = 0;
};

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

LWStateEntity* addWalker(const test::TempDir& folder, int id, Cell cell, bool named = false) {
    LWGroupPlayer* figure = LWGroupPlayer::create();
    for (const char* name : {IPlayer::kLeadingPart, IPlayer::kHairPart}) {
        LWActionPlayer* part = LWActionPlayer::create();
        part->setPart(name);
        part->setResourcesFolder(folder.path());
        part->setName(name);
        figure->addPartPlayer(part);
    }
    LWStateEntity* walker = LWStateEntity::create();
    walker->setPlayer(figure);
    walker->setTouchEnabled(true);
    walker->setCanCorrectStep(false);
    walker->setMoveSpeed(80 + id % 40);
    if (named) {
        // Each name is a texture of its own, drawn above its walker's parts.
        CCLabelSDL* label = CCLabelSDL::create(format("walker %d", id).c_str(), kGameFont, 16);
        label->setPosition(0, 84);
        walker->addChild(label, 4);
    }
    LWGameWorld::shareGameWorld()->addActor(id, walker, cell.x, cell.y);
    return walker;
}

/// The frames differ (walkers stop, look for a path and start again), so the time of one is the median of many, after
/// the crowd has spread out.
CrowdFrame crowdFrame(int count, bool named = false) {
    constexpr int kTimedFrames = 150;
    const test::TempDir folder;
    test::writeFigure(folder, IPlayer::kLeadingPart, test::kRed, 1);
    test::writeFigure(folder, IPlayer::kHairPart, test::kGreen, 2);
    const test::ShownWorld world;
    world.enterMap(folder, generator::openMap(32, 21));
    std::vector<LWStateEntity*> crowd;
    for (int id = 1; id <= count; ++id) crowd.push_back(addWalker(folder, id, {id % 32, id % 21}, named));

    unsigned turn = 0;
    const auto frame = [&] {
        for (LWStateEntity* walker : crowd) {
            if (!walker->isMoving() && ++turn) walker->moveTo(turn * 7 % 32, turn * 5 % 21);
        }
        test::Screen::frames();
    };
    for (int i = 0; i < 60; ++i) frame();
    CrowdFrame timed;
    profiledFrames().enable();
    for (int i = 0; i < kTimedFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        timed.frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    profiledFrames().disable();
    timed.seconds = median(timed.frames);
    timed.drawCalls = Renderer::shared().drawCalls();
    return timed;
}

/// Quads of several sheets in one call, against today's one texture a call, in turns.
void compareTextureSlots() {
    double slotted = HUGE_VAL;
    double single = HUGE_VAL;
    size_t singleCalls = 0;
    for (int turn = 0; turn < 5; ++turn) {
        slotted = std::min(slotted, crowdFrame(kCrowd).seconds);
        Renderer::shared().setMostTexturesPerCall(1);
        const CrowdFrame one = crowdFrame(kCrowd);
        Renderer::shared().setMostTexturesPerCall(Program::kMostTextureUnits);
        single = std::min(single, one.seconds);
        singleCalls = one.drawCalls;
    }
    bench::report("draw calls for 500 actors of two sheets, one texture a call", singleCalls);
    bench::report("a frame of them, one texture a call, before rasterising", single * 1e3, "ms");
    bench::reportAtMost("a frame of them, several textures a call, against one texture a call", slotted / single, 1,
                        "x");

    const GameFont font;
    const size_t named = crowdFrame(kCrowd, true).drawCalls;
    CCLabelSDL::setPremultipliesPlainText(false);
    const size_t namedStraight = crowdFrame(kCrowd, true).drawCalls;
    Renderer::shared().setMostTexturesPerCall(1);
    const size_t namedSingly = crowdFrame(kCrowd, true).drawCalls;
    Renderer::shared().setMostTexturesPerCall(Program::kMostTextureUnits);
    CCLabelSDL::setPremultipliesPlainText(true);
    bench::report("draw calls for them with a name label each, one texture a call", namedSingly);
    bench::report("draw calls for them with a name label each, the names in straight alpha", namedStraight);
    bench::report("draw calls for them with a name label each", named);
    // Each name is a texture of its own, so a call of 8 holds the two sheets and six names.
    bench::reportAtMost("those draw calls, against one for each 8 distinct textures in view",
                        static_cast<double>(named) / std::ceil((kCrowd + 2) / 8.0), 1, "x");
}

void crossLargeMap() {
    constexpr int kSide = 8192;
    constexpr int kSlices = kSide / MapConfig::kSliceSize;
    const test::TempDir folder;
    test::solidImage(MapConfig::kSliceSize, MapConfig::kSliceSize, test::kGreen).savePng(folder.path("slice.png"));
    const std::string slice = folder.read("slice.png");
    for (int i = 0; i < kSlices * kSlices; ++i) folder.write(format("1_%d_%d.jpg", i / kSlices, i % kSlices), slice);

    LWTextureManager budget;
    TextureCache::shared().removeAllTextures();
    TextureCache::shared().setTextureManager(&budget);
    LWMapData grid = generator::openMap(kSide / kCellSize, kSide / kCellSize);
    grid.width = grid.height = kSide;
    const test::ShownWorld world;
    world.enterMap(folder, grid);
    LWStateEntity* hero = addWalker(folder, 1, {});
    LWGameWorld::shareGameWorld()->setHero(hero);
    hero->moveAppendTo(grid.cols - 1, grid.rows - 1);
    hero->moveAppendTo(0, grid.rows - 1);

    int peak = 0;
    const auto frame = [&] {
        budget.tick(33);
        test::Screen::frames();
        // These frames take no real time, so the loader's thread is given some.
        (void)test::waitFor([] { return Director::shared().mainLoop() && !TextureCache::shared().isLoading(); });
        peak = std::max(peak, budget.getTotalSize());
    };
    do frame();
    while (hero->isMoving());
    for (int i = 0; i < 800; ++i) frame();

    int held = 0;
    for (Node* child : LWGameWorld::shareGameWorld()->getMap()->getChildren()) {
        if (const auto* shown = dynamic_cast<LWSliceMap*>(child)) held += shown->getTexture() != nullptr;
    }
    bench::reportAtMost("slices held after crossing 8,192 x 8,192 pixels twice", held, 20);
    bench::report("textures at their peak on the way", peak / kMebibyte, "MiB");
    bench::reportAtMost("textures after the next budget check", budget.getTotalSize() / kMebibyte, 50, "MiB");
}

}  // namespace

/// `world crowd COUNT` walks one crowd alone for a while, for a profiler; see `ProfiledFrames` for sampling only the
/// timed frames.
int main(int argc, char** argv) {
    setLogSink([](std::string_view) {});
    const test::Stage stage;
    if (argc == 3 && std::string_view(argv[1]) == "crowd") {
        double fastest = HUGE_VAL;
        for (int turn = 0; turn < 5; ++turn) fastest = std::min(fastest, crowdFrame(std::atoi(argv[2])).seconds);
        bench::report("a frame of the crowd, before rasterising", fastest * 1e3, "ms");
        return 0;
    }
    // The sizes take turns, so that a busy moment of the machine does not fall on one alone, and each turn builds its
    // crowds afresh, in memory laid out anew: the figure is the median of the turns' ratios.
    std::vector<double> fiveHundredFrames;
    std::vector<double> ratios;
    for (int turn = 0; turn < kCrowdTurns; ++turn) {
        const double twoThousand = crowdFrame(2000).seconds;
        const CrowdFrame crowd = crowdFrame(kCrowd);
        std::ranges::copy(crowd.frames, std::back_inserter(fiveHundredFrames));
        ratios.push_back(twoThousand / 4 / crowd.seconds);
    }
    const double fiveHundred = median(fiveHundredFrames);
    bench::reportAtMost("draw calls for 500 actors whose two parts have a sheet each", crowdFrame(kCrowd).drawCalls, 2);
    bench::reportAtMost("a frame of 500 walking two-part actors in view, before rasterising", fiveHundred * 1e3, 3,
                        "ms");
    bench::reportAtMost("cost of an actor among 2,000, against one among 500", median(ratios), 1.25, "x");
    compareTextureSlots();
    crossLargeMap();
}
