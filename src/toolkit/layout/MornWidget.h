#pragma once

#include <deque>
#include <functional>
#include <string>

#include "toolkit/core/Widget.h"
#include "toolkit/layout/MornFile.h"

namespace CCGUI {

/// The widget tree of a layout file, built at once or, for half of each frame, over as many frames in the running scene
/// as it takes. It reports its life to the `WidgetManager`. Its parts are ordinary children, found by name.
class MornWidget : public Widget {
public:
    /// Called when a delayed build has finished, and never for one made at once.
    using CreatedCallback = std::function<void(MornWidget*)>;

    /// Null, with a log line naming the file, when the layout cannot be read or includes itself.
    static MornWidget* create(const char* name, const char* path, bool useScriptName = false, bool delayed = false,
                              CreatedCallback callback = {});
    static MornWidget* createWithLua(const char* name, const char* path, bool useScriptName, bool delayed,
                                     engine::ScriptHandler handler);
    /// A layout that the one being built includes, at that depth below it. That one's check has covered it; should the
    /// files have changed since, a depth beyond the deepest nesting is refused.
    static MornWidget* createNested(const char* name, const char* path, int depth);

    ~MornWidget() override;
    bool init(const char* name, const char* path, bool useScriptName, bool delayed, CreatedCallback callback);

    const char* getMornFilePath() const { return path_.c_str(); }
    /// The file's name without folder and extension, when that was asked for.
    const char* getScriptFileName() const { return scriptFileName_.c_str(); }
    void setScriptFileNameByMorn(std::string_view path);

    virtual bool isCreateDelayed() const { return delayed_; }
    virtual bool getCreatedCompletely() const { return createdCompletely_; }

    void setVisible(bool visible) override;
    void onWidgetRemove() override;

private:
    struct DelayNodeInfo {
        /// Null for the layout widget itself.
        engine::RefPtr<Widget> parent;
        const MornNode* node = nullptr;
    };

    bool acceptsNesting(const char* path) const;
    void createFromRootNode(const MornNode& root);
    Widget* createFromNode(const MornNode& node);
    void createChildren(Widget& parent, const MornNode& node);
    void pushDelayNode(Widget& parent, const MornNode& node);
    DelayNodeInfo popDelayNode();
    void delayCreate();
    void onCreated();

    /// Held only while building.
    engine::RefPtr<MornFile> file_;
    std::string path_;
    std::string scriptFileName_;
    CreatedCallback callback_;
    std::deque<DelayNodeInfo> queue_;
    int radioGroup_ = -1;
    /// How far below the layout that a script asked for.
    int depth_ = 0;
    bool delayed_ = false;
    bool createdCompletely_ = false;
};

}  // namespace CCGUI
