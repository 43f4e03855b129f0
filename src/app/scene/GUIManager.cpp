/*
 * Builds a scene's widget tree from a layout and takes it down again. attach gets a root from the
 * toolkit's WidgetManager, creates the layout and hangs it in the root's "middle" child, and
 * detach has the same manager release its widgets.
 */
#include "app/scene/GUIManager.h"

#include "app/script/CScriptSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "toolkit/core/Toolkit.h"
#include "toolkit/core/WidgetManager.h"

using namespace CCGUI;

GUIManager::GUIManager() = default;

GUIManager::~GUIManager() {
    // This runs before the members are destroyed, so the script system still exists while the
    // toolkit goes.
    releaseToolkit();
}

bool GUIManager::init() {
    if (!scriptSystem_) scriptSystem_ = std::make_unique<CScriptSystem>();
    return true;
}

Widget* GUIManager::attach(engine::Node* parent, const char* layoutPath, bool delayed) {
    // Building runs scripts, which may have taken this root down again by the end.
    const engine::WeakPtr<Widget> root = WidgetManager::sharedMgr()->init(parent, 0);
    // Without a root no layout is built.
    if (!root) return nullptr;
    MornWidget* layout = createMornWidget("gui_root", layoutPath, delayed);
    if (!layout) {
        engine::log("Warnig: GUIManager::attach failed!\n");
    } else if (Widget* middle = root ? root->getChild("middle") : nullptr) {
        layout->setPosition(engine::Director::shared().getWinSize().center());
        middle->addWidget(layout);
    }
    // If a script took the root down meanwhile, the weak pointer is empty and the caller gets null
    // instead of a dangling pointer.
    return root;
}

void GUIManager::detach() {
    WidgetManager::sharedMgr()->release();
}

MornWidget* GUIManager::createMornWidget(const char* name, const char* layoutPath, bool delayed) const {
    return MornWidget::create(name, layoutPath, true, delayed);
}

MornWidget* GUIManager::createMornWidgetWithLua(const char* name, const char* layoutPath, bool delayed,
                                                engine::ScriptHandler handler) const {
    return MornWidget::createWithLua(name, layoutPath, true, delayed, std::move(handler));
}
