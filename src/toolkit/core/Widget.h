#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/script/ScriptHandler.h"
#include "framework/lw/base/util/UIData.h"
#include "toolkit/core/TouchNode.h"

class JEffectAction;

namespace engine {
class ClippingNode;
class DrawNode;
class RenderTexture;
}  // namespace engine

namespace CCGUI {

class CCCircle;
class GuideLayer;

enum WidgetType : int32_t {
    CCGUI_WIDGET_TYPE_NORMAL,
    CCGUI_WIDGET_TYPE_SCROLL,
    CCGUI_WIDGET_TYPE_RADIO,
    CCGUI_WIDGET_TYPE_BUTTON,
    CCGUI_WIDGET_TYPE_IMAGE,
    CCGUI_WIDGET_TYPE_TEXT
};

/// The base of every widget: a node with a place in the tree of widgets, script handlers for what happens to it, and
/// switches for how it is drawn. The node tree owns widgets; the widget tree only lists them, and a widget that leaves
/// its engine parent by any road leaves that list too.
///
/// Any handler may remove its widget, an ancestor or the whole scene. Operations that call handlers keep the widget
/// alive meanwhile; an override that goes on after calling its base does the same, with `engine::RefPtr self(this)`.
class Widget : public TouchNode {
public:
    static constexpr int kCachedImageTag = 11811;

    static Widget* create(const char* name);
    static Widget* create(const char* name, engine::Point position, engine::Size size);

    explicit Widget(WidgetType type = CCGUI_WIDGET_TYPE_NORMAL);
    ~Widget() override;

    /// Anchors it at its centre. Without a size it is 102 x 75.
    bool init(const char* name);
    bool init(const char* name, engine::Size size);

    WidgetType getType() const { return type_; }
    /// Made on first use.
    UIData* getUIData();

    // The widget tree (WidgetTree.cpp)

    /// Appends a child, which is taken from its parent if it has one. Null, this widget and its ancestors are refused.
    virtual void addWidget(Widget* child);
    /// Tells the child's destroy handler and lets go of it.
    virtual void removeWidget(Widget* child);
    /// Takes a child out but keeps it alive, its actions and timers paused, until it is linked or added again.
    virtual void delinkWidget(Widget* child);
    virtual void linkWidget(Widget* child);
    /// The new widget takes the old child's place, tag, position and size.
    void replaceWidget(Widget* old, Widget* replacement);
    virtual void clearWidgets();
    virtual void removeFromParentWidget();

    Widget* getParentWidget() const { return parentWidget_; }
    /// Changes no list. A parent that would close a circle is refused.
    void setParentWidget(Widget* parent);
    /// In z-order, lowest first. Walk `snapshotOfWidgets` with anything that may call a script.
    const std::vector<Widget*>& getWidgets() const { return widgets_; }
    std::vector<engine::RefPtr<Widget>> snapshotOfWidgets() const { return {widgets_.begin(), widgets_.end()}; }
    virtual Widget* getWidget(int index) const;
    virtual int getChildWidgetCount() const { return static_cast<int>(widgets_.size()); }
    /// The first child for null or a stranger; null after the last.
    virtual Widget* getNextChildWidget(const Widget* child) const;
    /// By name: the direct children first, then inside each of them in turn.
    Widget* getChild(const char* name) const;
    Widget* get(const char* name) const { return getChild(name); }

    /// True when that widget is above this one in the widget tree.
    bool isChildOf(const Widget* ancestor) const;
    virtual bool isAbsolutelyVisible() const;
    int getTreeLevel() const { return treeLevel_; }
    virtual void setTreeLevel(int level);

    /// Makes the child the n-th of the list, counting from 1.
    virtual void setZOrder(Widget* child, int place);
    /// The same for this widget in its parent's list; nothing without a parent widget.
    void setZOrder(int place) override;
    virtual int getMaxZOrder() const { return getChildWidgetCount(); }
    virtual void toTopZOrder(Widget* child) { setZOrder(child, static_cast<int>(widgets_.size())); }
    virtual void toBottomZOrder(Widget* child) { setZOrder(child, 1); }
    virtual void toTopZOrder();
    virtual void toBottomZOrder() { setZOrder(1); }
    /// Brings a frontable child in front of its siblings.
    void active(Widget* child);
    virtual void active();

    bool isFrontable() const { return frontable_; }
    void setFrontable(bool frontable) { frontable_ = frontable; }
    virtual bool getAlwaysOnTop() const { return alwaysOnTop_; }
    /// Takes effect when the siblings are next reordered.
    virtual void setAlwaysOnTop(bool onTop);

    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Place and size (Widget.cpp)

    void setContentSize(engine::Size size) override;
    /// A share of the parent node's size.
    virtual void setSizeByScale(float x, float y);
    void makeMeCenter();
    void makeMeLeft();
    void makeMeRight();
    /// Screens are laid out from the top, and scripts rely on these two counting that way: "top" is the least y.
    void makeMeTop();
    void makeMeBottom();
    /// Cut to the scroll containers around the widget.
    engine::Rect getRectTouchable() const override;

    // Script handlers. The first seven make the widget touchable, and receive (widget, touch, x, y) with the place in
    // the space of the widget's parent.

    void touchBegin(engine::ScriptHandler handler) { setTouchHandler(handlers_.begin, handler); }
    void touchMove(engine::ScriptHandler handler) { setTouchHandler(handlers_.move, handler); }
    void touchEnd(engine::ScriptHandler handler) { setTouchHandler(handlers_.end, handler); }
    void touchCancel(engine::ScriptHandler handler) { setTouchHandler(handlers_.cancel, handler); }
    void touchClick(engine::ScriptHandler handler) { setTouchHandler(handlers_.click, handler); }
    /// Kept, but never called.
    void touchDoubleClick(engine::ScriptHandler handler) { setTouchHandler(handlers_.doubleClick, handler); }
    void touchOut(engine::ScriptHandler handler) { setTouchHandler(handlers_.out, handler); }
    void touchHold(engine::ScriptHandler handler) { handlers_.hold = handler; }
    void touchDrag(engine::ScriptHandler handler) { handlers_.drag = handler; }
    void touchDrop(engine::ScriptHandler handler) { handlers_.drop = handler; }
    void registerUpdate(engine::ScriptHandler handler);
    void registerFocus(engine::ScriptHandler handler) { handlers_.focus = handler; }
    void registerDestroy(engine::ScriptHandler handler) { handlers_.destroy = handler; }
    void registerChildChange(engine::ScriptHandler handler) { handlers_.childChange = handler; }

    /// The name of a global function that a click calls.
    virtual void setClickScript(const char* name) { clickScript_ = engine::textOrEmpty(name); }
    virtual const char* getClickScript() const { return clickScript_.c_str(); }

    void update(float seconds) override;
    /// Called by the parent's `removeWidget`.
    virtual void onWidgetRemove() { handlers_.destroy(this); }
    void onExit() override;

    // Touches (WidgetTouch.cpp). `WidgetManager` chooses the widget that gets each.

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual void touchBegin(engine::Touch* touch, engine::Event* event);
    virtual void touchMove(engine::Touch* touch, engine::Event* event);
    virtual void touchEnd(engine::Touch* touch, engine::Event* event);
    /// Also when a scroll container takes the touch over.
    virtual void touchCancelled(engine::Touch* touch, engine::Event* event);
    /// Another widget, or none, has taken a new touch.
    virtual void touchOut(engine::Touch* touch, engine::Event* event);

    /// Tells the child-change handlers now, and clicks in the next frame.
    virtual void click(engine::Touch* touch, engine::Event* event);
    void clickImmediately(engine::Touch* touch, engine::Event* event);
    void onChildChange(Widget* clicked, const char* change) { handlers_.childChange(this, clicked, change); }

    void detectHold();
    void cancelDetectHold();
    virtual void onHold() { handlers_.hold(this); }
    virtual void onDrag(engine::Touch* touch, engine::Event*) { handlers_.drag(this, touch); }
    virtual void onDrop(Widget* dropped) { handlers_.drop(this, dropped); }
    virtual bool acceptDrop(engine::Touch* touch);

    virtual void focus();
    virtual void lostFocus();

    virtual bool getHoldable() const { return holdable_; }
    virtual void setHoldable(bool holdable) { holdable_ = holdable; }
    virtual bool getHolding() const { return holding_; }
    /// A widget is dragged only once it is held.
    virtual bool getDragable() const { return dragable_; }
    virtual void setDragable(bool dragable) { dragable_ = dragable; }
    virtual bool getDropable() const { return dropable_; }
    virtual void setDropable(bool dropable) { dropable_ = dropable; }
    /// Whether its touch handlers also hear the touches of its descendants.
    virtual bool isChildCare() const { return childCare_; }
    virtual void setChildCare(bool cares) { childCare_ = cares; }

    // How it is drawn (WidgetRendering.cpp)

    /// While on, the subtree is drawn from one picture, which is redrawn at most every 100 ms after a change.
    virtual void setRenderActive(bool active);
    bool isRenderActive() const { return renderActive_; }
    /// Tells the nearest widget with such a picture, this one included, that it is out of date.
    void renderDirty(bool now = false);
    /// Redraws the picture; false when there is none to draw, or the widget is hidden.
    bool renderCool();
    /// Drops the picture and draws the subtree live, until the next change.
    void renderHot();
    virtual void beginRender();
    virtual void endRender();

    /// Passed to every engine child. A widget that paints overrides it to show its painting nodes only while it is on,
    /// through `setPartVisible`.
    void setRenderVisible(bool on) override;
    void setVisible(bool visible) override;
    /// Passed to the child widgets.
    void setGray(float level) override;
    /// Turns the whole screen gray, or back, except for the given widget.
    static void whiteBlack(Widget* exempt, bool on);

    /// A translucent box that shows where the widget is.
    void showDebugLayer(bool show, bool recursive = false);

    virtual const char* getDefaultProgramKey() const;
    /// The node that shader effects act on.
    virtual engine::Node* getNodeEffectOn() const { return nullptr; }
    /// Null takes the effect off; one of no duration shows its end at once.
    virtual void runEffectAction(JEffectAction* action);

    void updateNodes() override;

    // Masks (guide/WidgetMask.cpp)

    /// Darkens the screen, from `target`, except for a rectangle. Touches outside it are swallowed and call the
    /// handler. This widget remembers the mask, one at a time, until `RemoveMask` or `clearWidgets`.
    virtual void addMaskToWidget(Widget* target, float x, float y, float width, float height,
                                 engine::ScriptHandler handler);
    /// Moves the mask's rectangle; adds a mask when there is none.
    virtual void setMastPosition(Widget* target, float x, float y, float width, float height,
                                 engine::ScriptHandler handler);
    virtual void RemoveMask(Widget* target);
    /// Both put the content, which must have no parent, in the middle of `parent`, visible only inside the shape that
    /// they return.
    CCCircle* drawAphaCircle(engine::Node* parent, engine::Node* content, float radius, float startAngle, float sweep);
    engine::DrawNode* drawAphaRect(engine::Node* parent, engine::Node* content, float width, float height, float x,
                                   float y);

protected:
    /// Calls the script's handler for that phase, and does nothing else that a touch does.
    void callTouchHandler(engine::TouchPhase phase, engine::Touch* touch);

    /// Lists a child that the caller holds and gives an engine parent, as a scroll container does for its canvas.
    void listWidget(Widget& child);
    /// The child has left the list, by whatever road. It may be half destroyed: use it only as a key.
    virtual void onWidgetUnlisted(Widget* /*child*/) {}
    /// Gives the children the z-orders 1, 2, ... in list order, those that are always on top last.
    void reorderWidgets();

    /// Shows or hides a node for the render-visible switch; it is shown again when the subtree goes live.
    void setPartVisible(engine::Node* part, bool visible);

    /// The nearest scroll container among this widget and its ancestors.
    Widget* findScrollContainer() const;

    void onDetached() override;

private:
    struct Handlers {
        engine::ScriptHandler begin, move, end, cancel, click, doubleClick, out;
        engine::ScriptHandler hold, drag, drop, update, focus, destroy, childChange;
    };
    using TouchHandlerSlot = engine::ScriptHandler Handlers::*;
    enum class Staleness : uint8_t { kClean, kSoon, kNow };

    bool canAdopt(const Widget& child) const;
    void adopt(Widget& child);
    void unlist(Widget& child);
    void moveInList(Widget& child, size_t index);
    Widget* findByKey(const StrtEntry* key) const;
    std::vector<engine::RefPtr<Widget>> ancestors() const;

    void setTouchHandler(engine::ScriptHandler& slot, const engine::ScriptHandler& handler);
    int callTouchHandler(TouchHandlerSlot slot, engine::Touch* touch);
    void tellCaringAncestors(TouchHandlerSlot slot, engine::Touch* touch);
    bool shouldHandOver(const Widget& container, const engine::Touch* touch) const;
    void holdSchedule();

    bool drawCachedImage();
    void removeCachedImage();
    static void showLive(engine::Node& node);

    const WidgetType type_;
    std::unique_ptr<UIData> data_;
    Handlers handlers_;
    std::string clickScript_;

    engine::WeakPtr<Widget> parentWidget_;
    Widget* listedIn_ = nullptr;    // cleared by that widget when it unlists this one
    std::vector<Widget*> widgets_;  // each unlists itself before it goes
    int treeLevel_ = 0;
    int childrenOnTop_ = 0;

    engine::WeakPtr<Widget> scrollContainer_;
    engine::RefPtr<engine::Touch> pendingClickTouch_;
    engine::RefPtr<engine::Event> pendingClickEvent_;

    engine::WeakPtr<engine::ClippingNode> mask_;
    engine::WeakPtr<GuideLayer> guideLayer_;

    engine::WeakPtr<engine::Node> debugLayer_;
    engine::RefPtr<engine::RenderTexture> cache_;
    std::vector<engine::WeakPtr<engine::Node>> hiddenParts_;
    Staleness staleness_ = Staleness::kClean;

    bool frontable_ = false;
    bool alwaysOnTop_ = false;
    bool focused_ = false;
    bool holdable_ = false;
    bool holding_ = false;
    bool dragable_ = false;
    bool dropable_ = false;
    bool childCare_ = false;
    bool renderActive_ = false;
    bool isSwitchedOff_ = false;
};

/// Gives a new widget, which may be null, its position and size.
template <class Kind>
Kind* placed(Kind* widget, engine::Point position, engine::Size size) {
    if (widget) {
        widget->setPosition(position);
        widget->setContentSize(size);
    }
    return widget;
}

}  // namespace CCGUI
