// Building, showing and closing screens.

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/Allocations.h"
#include "support/Figures.h"
#include "support/ToolkitTest.h"
#include "toolkit/layout/MornWidget.h"

using namespace engine;

namespace {

class ToolkitBench : test::ToolkitTest {
public:
    ToolkitBench() {
        // Eight frames of 32 pixels fill the sheet's 256 from left to right, so `p3.png` starts at
        // x = 96. Sharing one texture is what lets many pictures go into few draw calls.
        Texture* sheet = Texture::create(test::solidImage(256, 256, test::kBlue));
        for (int i = 0; i < 8; ++i) {
            SpriteFrameCache::shared().addSpriteFrame(SpriteFrame::create(sheet, Rect(32 * i, 0, 32, 64)),
                                                      format("p%d.png", i));
        }
    }

    void building() {
        // The larger layout no longer fits in a core's cache, so its time depends on what else runs.
        constexpr int kTurns = 27;
        // Both layout files are written while the arguments are evaluated, so writing them is not
        // timed.
        const auto [small, large] =
            bench::bestSeconds(builderOf(mixedLayout(500)), builderOf(mixedLayout(5000)), kTurns);
        bench::reportAtMost("a layout of 500 mixed nodes, from the cache", small * 1000, 16, "ms");
        // The larger layout has ten times the nodes: 10 ms for the small and 120 ms for the large
        // would give 1.2.
        bench::reportAtMost("cost of a node among 5,000, against one among 500", large / 10 / small, 1.25, "x");
    }

    void showing() {
        std::string pictures;
        for (int i = 0; i < 200; ++i) {
            // Twenty to a row: picture 45 lands at x = 200, y = 128. Every third one has a size
            // grid, so both kinds are mixed on the sheet.
            pictures += format(R"(<Image url="png.p%d" x="%d" y="%d" %s/>)", i % 8, i % 20 * 40, i / 20 * 64,
                               i % 3 ? "" : R"(sizeGrid="4,4,4,4")");
        }
        open(layoutFile("pictures.xml", pictures));
        bench::reportAtMost("draw calls for a screen of 200 pictures from one sheet", Renderer::shared().drawCalls(),
                            3);

        open(mixedLayout(500));
        // Taken after `open` has run its two frames, so that building the screen and first showing
        // it are not counted.
        const size_t before = bench::allocationCount();
        frames(30);
        // Rendering a text allocates, so this also shows that none is rendered.
        bench::reportAtMost("allocations in 30 frames of an unchanged screen", bench::allocationCount() - before, 0);
        run("root:clearWidgets()");
    }

    void openingAndClosing() {
        const std::string path = mixedLayout(20);
        const auto cycle = [&] {
            open(path);
            run("root:get('Button'):touchClick(noting('click')) root:clearWidgets()");
        };
        // One cycle runs before the census, so that what the first use creates and keeps is not
        // counted as left behind.
        cycle();
        const std::array before = census();
        for (int i = 0; i < 1000; ++i) cycle();
        const char* kinds[] = {"objects", "Lua handlers", "textures"};
        for (size_t i = 0; i < before.size(); ++i) {
            bench::reportAtMost(format("%s left by opening and closing a screen 1,000 times", kinds[i]),
                                census()[i] - before[i], 0);
        }
    }

private:
    // GoogleTest leaves this pure virtual; the empty body lets `main` create the fixture as an
    // ordinary object.
    void TestBody() override {}

    static std::array<double, 3> census() {
        // As doubles, the counts can be subtracted to a negative difference if fewer are alive
        // later.
        return {1.0 * Object::liveCount(), 1.0 * ScriptHandler::liveCount(), 1.0 * Texture::liveCount()};
    }

    std::string layoutFile(const std::string& name, const std::string& body) {
        return file(name, R"(<View sceneWidth="960" sceneHeight="640">)" + body + "</View>");
    }

    std::string mixedLayout(int nodes) {
        std::string rows;
        // Each row is five nodes, the box and its four children, so 500 nodes make 100 rows; a
        // remainder is dropped. The y position starts over after 16 rows of 40, which fill the 640
        // of the view's height.
        for (int i = 0; i < nodes / 5; ++i) {
            rows +=
                format(R"(<Box y="%d" width="960" height="40"><Image url="png.p1"/><Label x="50" text="物品 item %d"/>
                <Button x="300" skin="png.p2" label="使用"/><CheckBox x="500" width="200" height="32" skin="png.p3" label="选择"/>
                </Box>)",
                       i % 16 * 40, i);
        }
        return layoutFile(format("mixed%d.xml", nodes), rows);
    }

    void open(const std::string& path) {
        set("layout", CCGUI::MornWidget::create("screen", path.c_str()));
        run("root:clearWidgets() layout:setPosition(480, 320) root:addWidget(layout)");
        frames(2);
    }

    /// Includes taking it apart again.
    static std::function<void()> builderOf(const std::string& path) {
        // The path is captured by value because the returned function outlives the parameter.
        return [path] {
            CCGUI::MornWidget::create("screen", path.c_str());
            // Without this, widgets awaiting release would pile up from one call to the next, and
            // their destruction would escape the timing.
            AutoreleasePool::current().drain();
        };
    }
};

}  // namespace

int main() {
    ToolkitBench toolkit;
    toolkit.building();
    toolkit.showing();
    toolkit.openingAndClosing();
}
