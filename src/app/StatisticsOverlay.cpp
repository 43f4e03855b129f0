/*
 * Draws three lines of text over a scene and fills them with memory, texture, actor and Lua
 * figures. addTo has to come before update, because it creates the labels that the other methods
 * write to. On each call update hides the lines, leaves them as they are or refreshes them,
 * depending on the director's switch and the time since refreshedAt_.
 */
#include "app/StatisticsOverlay.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/script/LuaEngine.h"
#include "platform/DeviceTool.h"
#include "toolkit/core/CCGUIUtil.h"
#include "world/LWGameWorld.h"

using namespace engine;

namespace {
constexpr int kZOrder = 1024;
constexpr float kFontSize = 20;
constexpr float kFirstLineFromTop = 420;
constexpr uint32_t kRefreshMilliseconds = 500;
constexpr double kKibi = 1024;
constexpr double kMebi = kKibi * kKibi;
}  // namespace

void StatisticsOverlay::addTo(Node& scene) {
    constexpr const char* kFirstTexts[] = {"freem:", "usedm", "cpu"};
    // The font size is also the line spacing: in a window 640 high the lines sit at 220, 200 and
    // 180.
    float y = Director::shared().getWinSize().height - kFirstLineFromTop;
    for (size_t i = 0; i < lines_.size(); ++i, y -= kFontSize) {
        lines_[i] = CCLabelSDL::create(kFirstTexts[i], "WRYH.ttf", kFontSize);
        lines_[i]->setAnchorPoint({0, 0.5f});
        lines_[i]->setPosition(2, y);
        scene.addChild(lines_[i], kZOrder);
    }
    setVisible(Director::shared().isDisplayStats());
}

void StatisticsOverlay::update() {
    if (!Director::shared().isDisplayStats()) return setVisible(false);
    const auto now = static_cast<uint32_t>(CCGUI::CCGUIUtil::getTimeTick());
    // The first call only starts the clock, so the first figures come more than 500 ms later.
    if (!refreshedAt_) refreshedAt_ = now;
    // Unsigned subtraction stays right when the tick wraps: from 4294967196 to 200 is 300 ms.
    if (now - *refreshedAt_ <= kRefreshMilliseconds) return;
    refresh();
    // Shown only after a refresh, so hidden lines do not come back with old figures.
    setVisible(true);
    refreshedAt_ = now;
}

void StatisticsOverlay::refresh() {
    const ITextureManager* textures = TextureCache::shared().getTextureManager();
    const LWGameWorld* world = LWGameWorld::shareGameWorld();
    const int luaKibibytes = LuaEngine::shared().memoryKilobytes();
    lines_[0]->setString(format("fm:%.1fmb", DeviceTool::freeMemory() / kMebi).c_str());
    lines_[1]->setString(format("texture:%d || %.2fmb || %d/%d || lua:%.2fmb", textures ? textures->getTotalNums() : 0,
                                textures ? textures->getTotalSize() / kMebi : 0, world->getInViewNum(),
                                world->getActorSize(), luaKibibytes / kKibi)
                             .c_str());
    lines_[2]->setString(format("um:%.1fmb", DeviceTool::usedMemory() / kMebi).c_str());
}

void StatisticsOverlay::setVisible(bool visible) {
    for (CCLabelSDL* line : lines_) line->setVisible(visible);
}
