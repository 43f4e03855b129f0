/*
 * Drives the widget tree and its touch handling mostly from Lua, with C++ used to send touches,
 * advance frames and compare results. The fixture defines the script helpers; scripts build
 * widgets under `root`, and their handlers note words that `notes()` returns in the order they
 * came. A call to `notes()` yields just what was noted since the previous call, so the checks
 * within a test depend on their order. Clicks arrive a frame after the lift, which is why
 * `frames()` often stands between a touch and its check. The ScriptHelperTest cases reuse the
 * fixture for typed data, delayed calls and conversions.
 */
#include "engine/core/AutoreleasePool.h"
#include "support/ToolkitTest.h"
#include "toolkit/core/CCGUIUtil.h"
#include "toolkit/core/WidgetManager.h"

namespace CCGUI {
namespace {

using namespace engine;

class WidgetTest : public test::ToolkitTest {
protected:
    WidgetTest() {
        // `box` also stores the widget in a global of its own name, so a second box of the same
        // name replaces the first in the global while both stay in the tree. The leading semicolon
        // is needed: without it Lua would join the two lines and read the parenthesis as a call on
        // `widget`. `order` joins each child's name and z order, as in "a1 b2", in the order of
        // `getWidgets`.
        run(R"(
            function box(name, parent, x, y, side)
                local widget = Widget:create(name, Point(x or 0, y or 0), Size(side or 100, side or 100))
                _G[name] = widget
                ;(parent or root):addWidget(widget)
                return widget
            end
            function listen(widget)
                for _, event in ipairs {"Begin", "Move", "End", "Cancel", "Click", "Out", "Hold", "Drag"} do
                    widget["touch" .. event](widget, noting(widget:getName() .. event))
                end
                return widget
            end
            function order(parent)
                local names = {}
                for _, child in ipairs(parent:getWidgets()) do names[#names + 1] = child:getName() .. child:getZOrder() end
                return table.concat(names, " ")
            end
        )");
    }
};

TEST_F(WidgetTest, TheListIsTheZOrderWithAlwaysOnTopLast) {
    // Setting the flag alone is expected to renumber nothing. The next changes do: numbers run
    // from 1 without gaps, so -5 puts c at 1, and 9 puts it at 3 because b, always on top, keeps
    // the highest number, 4.
    run("box('a') box('b') box('c') b:setAlwaysOnTop(true)");
    EXPECT_EQ(text("order(root)"), "a1 b2 c3");
    run("root:setZOrder(c, -5)");
    EXPECT_EQ(text("order(root)"), "c1 a2 b3");
    run("box('d') c:setZOrder(9)");
    EXPECT_EQ(text("order(root)"), "a1 b4 d2 c3");
    // The replacement takes over the place, tag and size of d: e was created without a size, yet
    // its width must be 100.
    run("d:setTag(7) root:replaceWidget(d, Widget:create('e'))");
    EXPECT_EQ(text("order(root)"), "a1 b4 e2 c3");
    EXPECT_TRUE(truth("root:getChildByTag(7) == root:get('e') and root:get('e'):getContentSize().width == 100"));
}

TEST_F(WidgetTest, NamesFindDirectChildrenBeforeDeeperOnes) {
    // Three widgets share the name x, so the results are kept in `deep` and `direct`; the global x
    // holds just the last one.
    run("box('a') box('b') deep = box('x', a) box('x', b) direct = box('x')");
    EXPECT_TRUE(truth("root:get('x') == direct and root:get('nobody') == nil and root:get(nil) == nil"));
    // With the direct child gone, the search goes deeper and finds the x under a before the one
    // under b. Its level is 3 because root counts as 1 and a as 2.
    run("direct:removeFromParentWidget()");
    EXPECT_TRUE(truth("root:get('x') == deep and deep:getTreeLevel() == 3"));
}

TEST_F(WidgetTest, DelinkingKeepsAWidgetAndLinkingGivesBackOnlyThatReference) {
    // A delinked widget has no parent, so something else must hold a reference for it to survive
    // the two frames that follow.
    run("box('a') box('b'):registerDestroy(noting('destroyed')) root:delinkWidget(b)");
    frames(2);
    // b was delinked before, so linking must hand back the reference kept for it. The new widget
    // never was, so linking must not release anything extra. Either way one reference is left, the
    // parent's.
    run("a:linkWidget(b) root:addWidget(b) a:linkWidget(Widget:create('fresh'))");
    frames(2);
    EXPECT_TRUE(truth("b:retainCount() == 1 and a:get('fresh'):retainCount() == 1"));
    // No frame runs before the check, so the removal itself must destroy b and not a later pool
    // drain. The script variable turns null, which shows that it does not keep the widget alive.
    run("root:removeWidget(b)");
    EXPECT_EQ(notes(), "destroyed");
    EXPECT_TRUE(truth("tolua.isnull(b)"));
}

TEST_F(WidgetTest, NoRoadLeavesADanglingChildOrACircle) {
    // c lies under b, which lies under a. The last three calls would put an ancestor or c itself
    // below c, and the count of 0 shows that they leave the tree as it was.
    run("box('a') box('b', a) box('c', b) c:addWidget(a) c:linkWidget(b) c:addWidget(c)");
    EXPECT_EQ(number("c:getChildWidgetCount()"), 0);
    EXPECT_TRUE(fails("a:setParentWidget(c)", "own ancestor"));
    EXPECT_TRUE(fails("a:addWidget(nil)", "addWidget NULL"));
    frames();

    // Removal through the plain node calls must update the widget lists too; otherwise b would
    // still count c, and `getWidget(0)` would return a destroyed child.
    run("c:removeFromParent() note(b:getChildWidgetCount()) a:removeAllChildren() note(a:getWidget(0))");
    EXPECT_EQ(notes(), "0 nil");
    EXPECT_TRUE(log.contains("removeAllChildrenWithCleanup is called, root->middle->a"));
}

TEST_F(WidgetTest, TheTopmostWidgetGetsTheTouchAndClicksAFrameLater) {
    // The panel covers 50 to 350 on both axes, so both children are centred on screen at (200,
    // 200), with `over` added last. Its second `touchClick` replaces the handler set by `listen`,
    // so no "overClick" is expected.
    run(R"(listen(box('panel', root, 200, 200, 300)) listen(box('under', panel, 150, 150)) listen(box('over', panel, 150, 150))
           panel:registerChildChange(function(_, clicked, what) note(clicked:getName(), what) end)
           over:registerFocus(function(_, focused) note(focused) end)
           over:touchClick(function(widget, touch, x, y) note(widget == over, x, y) end)
           world = Layer:create() world:setTouchEnabled(true) world:setTouchHandler(noting('world'))
           root:addChild(world))");
    press(200, 210);
    lift(200, 210);
    EXPECT_EQ(notes(), "overBegin underOut true overEnd over click");
    // The click handler runs only now. Its position is in the panel's coordinates: (200, 210) less
    // the panel's corner at (50, 50) gives (150, 160).
    frames();
    EXPECT_EQ(notes(), "true 150 160");

    // No widget lies here, so the focus is lost, the widgets hear Out, and the touch goes on to
    // the layer. The press after it is on `over`, but its id is the first one past the range that
    // the widgets handle, so the layer alone hears it.
    tap(900, 600);
    EXPECT_EQ(notes(), "overOut underOut panelOut false world");
    press(200, 200, WidgetManager::kMaxTouches);
    EXPECT_EQ(notes(), "world");
}

TEST_F(WidgetTest, CaringAncestorsHearTheTouchAndFrontableOnesComeForward) {
    // The knob sits at (100, 100) on screen, inside `back`. With child care on, `back` hears each
    // event after the knob does, and a press on the knob is enough to bring `back` in front of its
    // sibling.
    run("listen(box('back', root, 100, 100)) box('front') listen(box('knob', back, 50, 50))");
    run("back:setChildCare(true) back:setFrontable(true)");
    drag({100, 100}, {400, 400}, 1);
    frames();
    EXPECT_EQ(notes(), "knobBegin backBegin knobMove backMove knobEnd backEnd");
    EXPECT_EQ(text("order(root)"), "front1 back2");
}

TEST_F(WidgetTest, AHeldWidgetIsDraggedAndDroppedInPlaceOfAClick) {
    run(R"(listen(box('item', root, 100, 100)) item:setHoldable(true) item:setDragable(true)
           box('slot', root, 400, 100):setDropable(true)
           slot:touchDrop(function(target, dropped) note(target:getName(), dropped:getName()) end))");
    // The wait lets the hold fire, and only then does the move count as a drag. The lift over the
    // slot produces the drop, and no click follows.
    press(100, 100);
    runFor(0.3);
    moveTo(400, 100);
    lift(400, 100);
    frames();
    EXPECT_EQ(notes(), "itemBegin itemHold itemDrag itemMove itemEnd slot item");

    // Without the wait, the same widget gets an ordinary click, and moving by one unit does not
    // spoil it. The item still answers at (100, 100), so the drop did not move it. The half second
    // afterwards shows that no late hold fires.
    drag({100, 100}, {101, 100}, 1);
    runFor(0.5);
    EXPECT_EQ(notes(), "itemBegin itemMove itemEnd itemClick");
}

TEST_F(WidgetTest, AScrollContainerClipsTouchesAndTakesOverMovingOnes) {
    // Built in C++ to pass the scroll type. The list covers 0 to 200 on both axes, while the row
    // covers 150 to 250 across, so the tap at 220 hits the row but lies outside the list and must
    // give nothing.
    const auto container = makeRef<Widget>(CCGUI_WIDGET_TYPE_SCROLL);
    container->init("list", {200, 200});
    container->setPosition(100, 100);
    set("list", container.get());
    run("root:addWidget(listen(list)) listen(box('row', list, 200, 100))");
    tap(220, 100);
    EXPECT_EQ(notes(), "");

    // A move of 14 units leaves the touch with the row, which does not even hear a Move. At 15 the
    // list takes over: the row gets Cancel, the list gets its own Begin, and it keeps the touch
    // when the lift comes outside its area.
    press(180, 100);
    moveTo(180, 114);
    EXPECT_EQ(notes(), "rowBegin");
    moveTo(180, 115);
    lift(180, 300);
    frames();
    EXPECT_EQ(notes(), "rowCancel listBegin listEnd");
}

TEST_F(WidgetTest, AnyHandlerMayRemoveItsWidgetOrTheWholeTree) {
    set("scene", scene());
    // Crosses twelve events with three ways of destroying the widget while its own handler is
    // running: on its own, with its parent, and with the whole tree.
    for (const char* event :
         {"touchBegin", "touchHold", "touchDrag", "touchMove", "touchEnd", "touchDrop", "touchClick", "touchOut",
          "registerFocus", "registerUpdate", "registerChildChange", "registerDestroy"}) {
        for (const char* removal :
             {"w:removeFromParentWidget()", "panel:removeFromParent()", "widget_manager_init(scene)"}) {
            SCOPED_TRACE(std::string(event) + " " + removal);
            set("event", event);
            // Each round starts from a new tree, so nothing is left over from the last one.
            // `armed` is cleared before the removal, because the removal can raise further events
            // that would enter the handler again.
            run(std::string(R"(widget_manager_init(scene) root = widget_manager_root()
                box('panel', root, 100, 100):setChildCare(true) box('w', panel, 50, 50):setTouchable(true)
                w:setHoldable(true) w:setDragable(true) w:setDropable(true)
                local armed = true
                w[event](w, function() if armed then armed = false note("fired") )") +
                removal + " end end)");
            // The steps up to the last tap raise the events in turn: frames for the update, taps
            // and the long press for touches, hold and drag, and a tap elsewhere for Out.
            // Destroying w at the end covers `registerDestroy`, which nothing earlier triggers.
            frames();
            tap(100, 100);
            press(100, 100);
            runFor(0.4);
            moveTo(101, 100);
            lift(101, 100);
            tap(500, 500);
            run("if not tolua.isnull(w) then w:removeFromParentWidget() end");
            EXPECT_EQ(notes(), "fired");
            EXPECT_TRUE(truth("tolua.isnull(w)"));
        }
    }
}

using ScriptHelperTest = WidgetTest;

TEST_F(ScriptHelperTest, DataOfTheWrongKindReadsAsNothing) {
    // Storing a string under "k" replaces the number, so reading it as an int gives 0. A wrong
    // kind or a nil key gives 0 or nil, not an error.
    run(R"(local data = box('a'):getUIData()
           data:setInt("k", 1) data:setString("k", "x") data:setData("p", CCGUIUtil:emptydata())
           note(data:getInt("k"), data:getString("k"), data:getString("p"), data:getDouble(nil), data:getData("p") ~= nil))");
    EXPECT_EQ(notes(), "0 x nil 0 true");
}

TEST_F(ScriptHelperTest, ADelayedCallGetsItsValuesOnceAndTheyGoAfterwards) {
    // Each read moves on by one value even if the kind is wrong: the second finds the boolean and
    // gives nil, the third gets "a", and the one past the end gives 0. The action runs twice in
    // 0.3 seconds, but the function is expected to be called once, after which the values are
    // released.
    run(R"(value = CCValue:make() value:putInt(5) value:putBool(true) value:putString("a")
           local call = CCGUIUtil:actionFunc(function(node, v)
               note(node:getName(), v:getInt(), v:getString(), v:getString(), v:getNumber())
           end, value)
           box('a'):runAction(Repeat:create(Sequence:create({DelayTime:create(0.1), call}), 2)))");
    runFor(0.3);
    EXPECT_EQ(notes(), "a 5 nil a 0");
    EXPECT_TRUE(truth("tolua.isnull(value)"));
}

TEST_F(ScriptHelperTest, NumbersColoursAndNamesConvertAsScriptsExpect) {
    // The bit functions work on unsigned 32-bit numbers: 2^32 + 6 wraps to 6, and a shift by 32
    // gives 0. Colours keep alpha in the top byte, which the three-part colour drops: 0x345678 is
    // 3430008. The class name is the mangled one that GCC and Clang return, so another ABI would
    // need another text.
    const std::pair<const char*, const char*> cases[] = {
        {"ccBit.brshift(2^31, 31)", "1"},
        {"ccBit.bnot(0)", "4294967295"},
        {"ccBit.band(-1, 2^32 + 6)", "6"},
        {"ccBit.blshift(1, 32)", "0"},
        {"CCGUIUtil:int2color4(0x80FF0000) == ccc4(255, 0, 0, 128)", "true"},
        {"CCGUIUtil:color3toint(CCGUIUtil:int2color3(0x12345678))", "3430008"},
        {"CCGUIUtil:className(root)", "N5CCGUI6WidgetE"}};
    for (const auto& [expression, expected] : cases) EXPECT_EQ(text(expression), expected) << expression;

    // Ticks are milliseconds, so a quarter of a second adds 250.
    const int64_t before = CCGUIUtil::getTimeTick();
    Clock::advanceSeconds(0.25);
    EXPECT_EQ(number("CCGUIUtil:getTimeTick()"), before + 250);
}

}  // namespace
}  // namespace CCGUI
