#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "toolkit/core/Widget.h"

namespace CCGUI {

/// Owns the root of all screens and routes touches. Every touchable widget reports a new touch; the root, asked after
/// them, has the manager choose the topmost one under it, which then gets the rest of that touch. GL thread only.
class WidgetManager : public CCGUISingleton<WidgetManager>, public virtual engine::Trackable {
public:
    /// Touches with a higher id are ignored.
    static constexpr int kMaxTouches = 10;

    ~WidgetManager() override;

    /// Builds the root with its layers "bottom", "middle" and "top" under the parent, in place of an earlier one.
    Widget* init(engine::Node* parent, int zOrder);
    /// Removes the root. The layout handlers stay.
    void release();

    Widget* getRootWidget() const { return root_; }
    /// 1 is "bottom", 3 is "top" and any other number "middle"; null without a root.
    Widget* getRootLayer(int layer) const;

    /// Saves what the root shows as a PNG file.
    void dump(const char* path) const;

    // Touch routing (WidgetManagerTouch.cpp)

    /// Enters a candidate for that touch. Those left over from another touch are dropped.
    void addTouchWidget(Widget* widget, engine::Touch* touch);
    /// Chooses among the candidates; true when a widget took the touch.
    bool touchBegin(engine::Touch* touch, engine::Event* event);
    void touchMove(engine::Touch* touch, engine::Event* event);
    void touchEnd(engine::Touch* touch, engine::Event* event);
    void touchCancelled(engine::Touch* touch, engine::Event* event);
    /// Gives a moving touch to a scroll container.
    void handOver(Widget* container, engine::Touch* touch, engine::Event* event);

    /// The widget that has, or last had, the touch with this id.
    Widget* getActiveWidget(const engine::Touch* touch) const;
    virtual Widget* getDragedWidget() const { return dragged_; }
    virtual void setDragedWidget(Widget* widget) { dragged_ = widget; }

    /// The topmost: the deeper of two on one branch, else the one under the sibling with the higher z-order.
    static Widget* getResponseWidget(const std::vector<Widget*>& widgets);
    /// Appends the widgets at and below `widget` that would take a drop at the touch, children first.
    static void getDropableWidgets(std::vector<Widget*>& found, Widget* widget, engine::Touch* touch);
    void onDrop(engine::Touch* touch);

    /// Both take the widget and its descendants out of the touches under way.
    void onWidgetExit(const Widget* widget);
    void onRemoveWidget(const Widget* widget) { onWidgetExit(widget); }

    /// Delinked widgets live here until they are linked again, or until the manager goes.
    void keepDelinked(Widget* widget) { delinked_.emplace(widget, widget); }
    void releaseDelinked(const Widget* widget) { delinked_.erase(widget); }

    // What happens to layout widgets. Each handler receives the widget.

    void setMornWidgetDestroyedHandler(engine::ScriptHandler handler) { destroyed_ = handler; }
    void setMornWidgetInitedHandler(engine::ScriptHandler handler) { inited_ = handler; }
    void setMornWidgetCreatedHandler(engine::ScriptHandler handler) { created_ = handler; }
    void setMornWidgetRemovedHandler(engine::ScriptHandler handler) { removed_ = handler; }
    void setMornWidgetShowedHandler(engine::ScriptHandler handler) { showed_ = handler; }
    void setMornWidgetHidedHandler(engine::ScriptHandler handler) { hided_ = handler; }

    void onMornWidgetDestroyed(Widget* layout) { tell(destroyed_, layout, __func__); }
    void onMornWidgetInited(Widget* layout) { tell(inited_, layout, __func__); }
    void onMornWidgetCreated(Widget* layout) { tell(created_, layout, __func__); }
    void onMornWidgetRemoved(Widget* layout) { tell(removed_, layout, __func__); }
    void onMornWidgetShowed(Widget* layout) { tell(showed_, layout, __func__); }
    void onMornWidgetHided(Widget* layout) { tell(hided_, layout, __func__); }

private:
    /// Asked after the root, it swallows the touches that a widget took, to keep them from the world below.
    class ManagerTouchDelegate : public engine::TargetedTouchDelegate {
    public:
        explicit ManagerTouchDelegate(const WidgetManager& manager) : manager_(manager) {}
        bool ccTouchBegan(engine::Touch* touch, engine::Event*) override;

    private:
        const WidgetManager& manager_;
    };

    using Widgets = std::vector<engine::RefPtr<Widget>>;

    static void tell(const engine::ScriptHandler& handler, Widget* layout, const char* event);
    static bool isAbove(const Widget* challenger, const Widget* holder);
    engine::WeakPtr<Widget>* slotOf(const engine::Touch* touch);
    Widgets takeCandidates(const engine::Touch* touch);
    engine::RefPtr<Widget> livingWidgetOf(const engine::Touch* touch);
    void activate(Widget* widget) const;

    engine::RefPtr<Widget> root_;
    std::array<engine::WeakPtr<Widget>, kMaxTouches> activeWidgets_;
    std::vector<engine::WeakPtr<Widget>> candidates_;
    engine::WeakPtr<engine::Touch> candidatesTouch_;
    engine::WeakPtr<engine::Touch> routedTouch_;
    engine::WeakPtr<Widget> dragged_;
    std::unordered_map<const Widget*, engine::RefPtr<Widget>> delinked_;
    engine::ScriptHandler destroyed_, inited_, created_, removed_, showed_, hided_;
    ManagerTouchDelegate delegate_{*this};
};

}  // namespace CCGUI
