/*
 * Builds and removes the widget root, and passes layout events to script handlers. init hangs a
 * new root with its layers under the parent and registers the touch delegate. release undoes both
 * and clears the touch state, so init calls it first.
 */
#include "toolkit/core/WidgetManager.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace CCGUI {
namespace {

// The lower number is asked first, so the root has routed a touch before the delegate decides
// whether to swallow it.
constexpr int kRootTouchPriority = -1200;
constexpr int kSwallowingTouchPriority = -1000;

Widget* createLayer(const char* name) {
    Widget* layer = Widget::create(name);
    layer->ignoreAnchorPointForPosition(true);
    return layer;
}

}  // namespace

WidgetManager::~WidgetManager() {
    // Widgets that go may call scripts, which may delink more.
    do {
        release();
        std::exchange(delinked_, {});
    } while (!delinked_.empty());
}

Widget* WidgetManager::init(Node* parent, int zOrder) {
    if (!ENGINE_ASSERT_MSG(parent, "the widget root needs a parent node")) return nullptr;
    // Removing the old root may drop the last reference to the parent, for instance when the
    // parent sits inside that root.
    const RefPtr keepAlive(parent);
    release();
    TouchDispatcher::shared().addTargetedDelegate(&delegate_, kSwallowingTouchPriority, true);
    root_ = createLayer("root");
    root_->setTouchable(true);
    root_->setPriority(kRootTouchPriority);
    for (const char* name : {"bottom", "middle", "top"}) root_->addWidget(createLayer(name));
    parent->addChild(root_, zOrder);
    return root_;
}

void WidgetManager::release() {
    TouchDispatcher::shared().removeDelegate(&delegate_);
    activeWidgets_ = {};
    candidates_.clear();
    dragged_ = nullptr;
    // root_ is null before the removal runs, so a callback from it finds no half-removed root.
    if (const RefPtr<Widget> root = std::exchange(root_, nullptr)) root->removeFromParentAndCleanup(true);
}

Widget* WidgetManager::getRootLayer(int layer) const {
    return root_ ? root_->getChild(layer == 1 ? "bottom" : layer == 3 ? "top" : "middle") : nullptr;
}

void WidgetManager::dump(const char* path) const {
    const Size size = Director::shared().getWinSize();
    RenderTexture* picture =
        root_ && path ? RenderTexture::create(truncate(size.width), truncate(size.height)) : nullptr;
    if (!picture) return;
    picture->beginWithClear(0, 0, 0, 0);
    root_->visit();
    picture->end();
    picture->saveToFile(path);
}

void WidgetManager::tell(const ScriptHandler& handler, Widget* layout, const char* event) {
    // Read before the call, because the script may replace the handler that this reference points
    // to.
    const int id = handler.id();
    if (handler(layout) != 0) log("%s: error execute %d by handler\n", event, id);
}

}  // namespace CCGUI
