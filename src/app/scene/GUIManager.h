#pragma once

#include <memory>

#include "framework/lw/base/util/Singleton.h"
#include "toolkit/layout/MornWidget.h"

class CScriptSystem;

/// Puts a scene's screen up and takes it down. The toolkit's managers go with it. GL thread only.
class GUIManager : public IManager<GUIManager>, public virtual engine::Trackable {
public:
    GUIManager();
    ~GUIManager() override;

    bool init();
    void release() { detach(); }
    CScriptSystem* getScriptSystem() const { return scriptSystem_.get(); }

    /// Builds the toolkit's root under the parent, with the layout, as "gui_root", in the centre of its middle layer.
    /// Returns the root, which stays empty when the layout cannot be built.
    CCGUI::Widget* attach(engine::Node* parent, const char* layoutPath, bool delayed = false);
    void detach();

    CCGUI::MornWidget* createMornWidget(const char* name, const char* layoutPath, bool delayed = false) const;
    CCGUI::MornWidget* createMornWidgetWithLua(const char* name, const char* layoutPath, bool delayed,
                                               engine::ScriptHandler handler) const;

private:
    std::unique_ptr<CScriptSystem> scriptSystem_;
};
