/*
 * Sets up the toolkit on top of a package, a stage and a Lua state, and takes it down again.
 * Scripts append words to a Lua table, which the C++ side reads and empties, so a test can check
 * which handlers ran and in what order.
 */
#include "support/ToolkitTest.h"

#include <filesystem>

#include "engine/render/SpriteFrameCache.h"
#include "framework/lw/audio/LWAudioEngine.h"
#include "framework/lw/base/package/LWPathUtil.h"
#include "toolkit/core/Toolkit.h"
#include "toolkit/core/WidgetManager.h"

using namespace engine;

namespace test {

ToolkitTest::ToolkitTest(const Files& assets) : AppPackage(assets) {
    // Path lookups kept from an earlier test must go before this test's folders are used.
    LWPathUtil::reset();
    std::filesystem::create_directory(writable().path("Resources"));
    std::filesystem::create_symlink(LW_SAMPLE_FONT, writable().path("Resources/WRYH.ttf"));
    CCGUI::WidgetManager::sharedMgr()->init(scene(), 0);
    run(R"(
        root, noted = widget_manager_root(), {}
        function note(...) for i = 1, select("#", ...) do noted[#noted + 1] = tostring((select(i, ...))) end end
        function noting(word) return function() note(word) end end
    )");
}

ToolkitTest::~ToolkitTest() {
    // The scene ends before the toolkit that its widgets belong to is released. The Lua state and
    // the stage are base classes, so they still exist here and go after this body.
    Director::shared().endNow();
    CCGUI::releaseToolkit();
    LWAudioEngine::shareAudioEngine()->end();
    LWAudioEngine::releaseInstance();
    LWPathUtil::reset();
}

std::string ToolkitTest::notes() {
    std::string words = text("table.concat(noted, ' ')");
    // Empties the table, so each call gives just what came since the one before.
    run("noted = {}");
    return words;
}

void ToolkitTest::addPicture(const std::string& name, Image image) {
    // The image is a copy, so the caller's picture keeps its straight alpha.
    image.premultiply();
    Texture* texture = Texture::create(std::move(image));
    SpriteFrameCache::shared().addSpriteFrame(SpriteFrame::create(texture, TextureRegion::whole(texture).rect), name);
}

void ToolkitTest::drag(Point from, Point to, int steps) {
    press(from.x, from.y);
    for (int step = 1; step <= steps; ++step) {
        // From x = 0 to 50 in 5 steps the finger visits 10, 20, 30, 40 and 50. No frame follows
        // the lift, so the caller has to run one to see its effect.
        const Point at = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
        moveTo(at.x, at.y);
        frames();
    }
    lift(to.x, to.y);
}

}  // namespace test
