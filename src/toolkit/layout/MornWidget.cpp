/*
 * Builds a widget tree from a parsed layout file, in one go or in timed slices. Both ways start in
 * init, which loads the file and passes the root to createChildren; that either recurses straight
 * away or queues pairs of parent and node for delayCreate. The queue points into the file's nodes,
 * so the file is held until the last pair is built. Both ways end in onCreated, which tells the
 * manager.
 */
#include "toolkit/layout/MornWidget.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "toolkit/core/CCGUIUtil.h"
#include "toolkit/core/WidgetManager.h"
#include "toolkit/layout/MornComponents.h"

using namespace engine;

namespace CCGUI {
namespace {

constexpr char kBuildTimer[] = "build";
constexpr double kShareOfFrameForBuilding = 0.5;

}  // namespace

MornWidget* MornWidget::create(const char* name, const char* path, bool useScriptName, bool delayed,
                               CreatedCallback callback) {
    return engine::create<MornWidget>(name, path, useScriptName, delayed, std::move(callback));
}

MornWidget* MornWidget::createWithLua(const char* name, const char* path, bool useScriptName, bool delayed,
                                      ScriptHandler handler) {
    return create(name, path, useScriptName, delayed, std::move(handler));
}

MornWidget* MornWidget::createNested(const char* name, const char* path, int depth) {
    // The depth must be set before init, which checks it and passes it on to the components.
    const RefPtr nested = makeRef<MornWidget>();
    nested->depth_ = depth;
    return nested->init(name, path, false, false, {}) ? nested.autoreleased() : nullptr;
}

MornWidget::~MornWidget() {
    queue_.clear();
    // One whose layout could not be read was never announced either.
    if (auto* manager = WidgetManager::existingInstance(); manager && !path_.empty())
        manager->onMornWidgetDestroyed(this);
}

bool MornWidget::init(const char* name, const char* path, bool useScriptName, bool delayed, CreatedCallback callback) {
    if (!(file_ = morn_init(path)) || !acceptsNesting(path)) return false;
    Widget::init(name);
    // Set once the layout is accepted; the destructor takes an empty path to mean that the manager
    // was never told.
    path_ = path;
    if (useScriptName) setScriptFileNameByMorn(path_);
    delayed_ = delayed;
    if (delayed) callback_ = std::move(callback);

    createFromRootNode(file_->getRoot());
    WidgetManager::sharedMgr()->onMornWidgetInited(this);
    if (!delayed) onCreated();
    return true;
}

bool MornWidget::acceptsNesting(const char* path) const {
    using enum MornFile::Nesting;
    MornFile::Nesting nesting = depth_ > MornFile::kDeepestNesting ? kTooDeep : kBounded;
    if (depth_ == 0) nesting = file_->nesting();
    if (nesting == kIncludesItself) log("The layout %s includes itself, or a layout that does", path);
    if (nesting == kTooDeep) log("The layout %s nests layouts more than %d deep", path, MornFile::kDeepestNesting);
    return nesting == kBounded;
}

void MornWidget::setScriptFileNameByMorn(std::string_view path) {
    // "ui/bag/Main.xml" becomes "Main.xml", then "Main". Without a slash, npos + 1 wraps to 0 and
    // nothing is cut. The folder goes first so that a dot in it does not count.
    path.remove_prefix(path.find_last_of("/\\") + 1);
    scriptFileName_ = path.substr(0, path.rfind('.'));
}

void MornWidget::setVisible(bool visible) {
    if (visible == isVisible()) return;
    Widget::setVisible(visible);
    // While the build runs nothing is reported; onCreated makes up for it if the widget ends up
    // hidden.
    if (!createdCompletely_) return;
    if (visible) {
        WidgetManager::sharedMgr()->onMornWidgetShowed(this);
    } else {
        WidgetManager::sharedMgr()->onMornWidgetHided(this);
    }
}

void MornWidget::onWidgetRemove() {
    const RefPtr self(this);
    if (auto* manager = WidgetManager::existingInstance()) manager->onMornWidgetRemoved(this);
    Widget::onWidgetRemove();
}

void MornWidget::createFromRootNode(const MornNode& root) {
    setContentSize({root.property.width, root.property.height});
    if (root.property.type == CCGUI_TYPE_WINDOW) setTouchable(true);
    if (root.property.renderable) setRenderActive(true);
    createChildren(*this, root);
    if (delayed_) {
        schedule(kBuildTimer, [this](float) { delayCreate(); });
    } else {
        file_ = nullptr;
    }
}

Widget* MornWidget::createFromNode(const MornNode& node) {
    if (node.property.type == CCGUI_TYPE_RADIO_GROUP) ++radioGroup_;
    Widget* widget = createComponent(node, *file_, {.radioGroup = radioGroup_, .depth = depth_});
    if (widget) createChildren(*widget, node);
    return widget;
}

void MornWidget::createChildren(Widget& parent, const MornNode& node) {
    for (const auto& child : node.children) {
        // At once, a child's whole subtree stands before the child is added. Delayed, the queue
        // works level by level: for A holding a, followed by B, the order is A, B, a.
        if (delayed_) {
            pushDelayNode(parent, *child);
        } else {
            parent.addWidget(createFromNode(*child));
        }
    }
}

void MornWidget::pushDelayNode(Widget& parent, const MornNode& node) {
    // The widget itself is stored as null, since a counted reference in its own queue would keep
    // it alive until the build ends.
    queue_.push_back({&parent == this ? nullptr : &parent, &node});
}

MornWidget::DelayNodeInfo MornWidget::popDelayNode() {
    DelayNodeInfo next = std::move(queue_.front());
    queue_.pop_front();
    return next;
}

void MornWidget::delayCreate() {
    // A frame of 1/60 second gives 8.33, cut to 8; a budget of 0 would never build anything, hence
    // the floor of 1. The clock is read before each node, so one slow node can overrun.
    const int64_t budget =
        std::max(truncate(Director::shared().getAnimationInterval() * kShareOfFrameForBuilding * 1000), 1);
    const int64_t start = CCGUIUtil::getTimeTick();
    while (!queue_.empty()) {
        if (CCGUIUtil::getTimeTick() - start >= budget) return;
        const DelayNodeInfo next = popDelayNode();
        (next.parent ? next.parent.get() : this)->addWidget(createFromNode(*next.node));
    }
    unschedule(kBuildTimer);
    file_ = nullptr;
    onCreated();
    if (const CreatedCallback callback = std::exchange(callback_, {})) callback(this);
}

void MornWidget::onCreated() {
    // Read before the manager is told: a listener that hides the widget is reported by setVisible,
    // and a later reading would report it twice.
    const bool wasHidden = !isVisible();
    createdCompletely_ = true;
    WidgetManager::sharedMgr()->onMornWidgetCreated(this);
    if (wasHidden) WidgetManager::sharedMgr()->onMornWidgetHided(this);
}

}  // namespace CCGUI
