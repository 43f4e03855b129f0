// What a long item box costs to fill and to drag, beside a short one.

#include <GLES2/gl2.h>

#include "engine/core/AutoreleasePool.h"
#include "support/Figures.h"
#include "support/ToolkitTest.h"
#include "toolkit/core/WidgetManager.h"
#include "toolkit/image/ImageBox.h"
#include "toolkit/scroll/ItemBox.h"
#include "toolkit/text/TextBox.h"

using namespace CCGUI;
using namespace engine;

// These stand in for the driver's, so that a frame is timed up to where rasterising would begin.
extern "C" void glDrawElements(GLenum, GLsizei, GLenum, const void*) {}
extern "C" void glClear(GLbitfield) {}

namespace {

constexpr int kLongList = 5000;
constexpr int kShortList = 50;
constexpr int kQuadsPerRow = 2;
const Size kRow(400, 40);
const Size kView(400, 600);

class ScrollingBench : test::ToolkitTest {
public:
    ScrollingBench() { addPicture("row", test::solidImage(8, 8, test::kBlue)); }

    /// Each row is a picture with a text on it.
    static void fill(int rows) {
        Widget* layer = WidgetManager::sharedMgr()->getRootLayer(2);
        layer->clearWidgets();
        ItemBox* box = placed(ItemBox::create("box"), {480, 320}, kView);
        layer->addWidget(box);
        for (int i = 0; i < rows; ++i) {
            ImageBox* row = placed(ImageBox::createWithFrameName("row", "row"), {}, kRow);
            row->addWidget(placed(TextBox::create("text", std::to_string(i).c_str()), kRow.center(), kRow));
            box->addItem(row);
        }
        AutoreleasePool::current().drain();
    }

    /// The finger goes up and down the view, 10 points a frame.
    static double dragFrameSeconds() {
        int step = 0;
        press(480, 100);
        const double seconds = bench::secondsPerCall([&step] {
            moveTo(480, static_cast<float>(500 - std::abs(++step % 80 - 40) * 10));
            frames();
        });
        lift(480, 100);
        return seconds;
    }

private:
    void TestBody() override {}
};

}  // namespace

int main() {
    const ScrollingBench scrolling;
    scrolling.fill(kShortList);
    const double shortFrame = scrolling.dragFrameSeconds();

    bench::reportAtMost("filling an item box with 5,000 rows",
                        bench::secondsPerCall([&] { scrolling.fill(kLongList); }, 3), 1, "s");
    const double longFrame = scrolling.dragFrameSeconds();
    bench::reportAtMost("a frame of dragging it, before rasterising", longFrame * 1000, 2, "ms");
    bench::report("that frame against one with 50 rows", longFrame / shortFrame, "x");
    bench::reportAtMost("rows drawn", static_cast<double>(Renderer::shared().quadsDrawn()) / kQuadsPerRow,
                        kView.height / kRow.height + 2);
}
