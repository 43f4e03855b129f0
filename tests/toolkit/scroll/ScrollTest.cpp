/*
 * Drives the scrolling containers and the tree control with simulated touches and time, then
 * compares offsets, visible children and notes made by scripts. The fixture puts a container on
 * the root under the Lua name view, so C++ and script code act on the same widget. An offset is
 * the position of the canvas relative to the view: with a canvas larger than the view it runs from
 * view size minus canvas size up to 0. Scroll handlers run while time passes, so a test has to
 * call runFor before it looks at where a glide or a snap has ended.
 */
#include "support/ToolkitTest.h"
#include "toolkit/scroll/GridBox.h"
#include "toolkit/scroll/ItemBox.h"

namespace CCGUI {
namespace {

using namespace engine;
using test::kRed;

/// Containers are 300 x 200, with their lower left corner at (100, 100).
class ScrollTest : public test::ToolkitTest {
protected:
    // The function add centres a container at (250, 200), which puts its corner at (100, 100). The
    // function visibility gives one digit for each index, 1 for a child that is shown, so culling
    // can be compared as a string.
    ScrollTest() {
        addPicture("red", test::solidImage(8, 8, kRed));
        run(R"(function add(widget)
                   widget:setContentSize(Size(300, 200)) widget:setPosition(250, 200) root:addWidget(widget) return widget
               end
               function item(w, h) return Widget:create("item", Point(0, 0), Size(w, h)) end
               function visibility(count, get)
                   local flags = "" for i = 0, count - 1 do flags = flags .. (get(i):isVisible() and 1 or 0) end return flags
               end)");
    }

    // Once added, the widget belongs to the root, so the returned pointer is only for looking and
    // calling. The name view moves to the newest widget with each call, while earlier ones stay in
    // the scene.
    template <class Kind = ScrollView>
    Kind* adopt(Kind* view) {
        set("view", view);
        run("add(view)");
        return view;
    }

    ScrollView* redView(Size canvas) {
        ScrollView* view = adopt(ScrollView::create("view"));
        set("size", canvas);
        // The view gets its size once more after the canvas is in. The tests then start at the low
        // end of the offsets, for example (0, -1800) for a canvas of 300 by 2000.
        run(R"(local canvas = ImageBox:createWithFrameName("canvas", "red")
               canvas:setContentSize(size) view:setCanvas(canvas) view:setContentSize(Size(300, 200)))");
        return view;
    }

    // The items are added after the direction is set. The box takes them over, and the test
    // reaches them again by index.
    ItemBox* strip(ItemBoxDirection direction, int count, Size item) {
        ItemBox* box = adopt(ItemBox::create("box"));
        box->setDirection(direction);
        for (int i = 0; i < count; ++i) box->addItem(Widget::create("item", {}, item));
        return box;
    }

    /// Leaves the view at an offset as if a slow drag that way had ended there.
    void releaseAt(ScrollView* view, Point offset, Point step) {
        const Point start(250, 200);
        press(start.x, start.y);
        // Twenty steps are enough to pass the drag threshold; the further step sets the direction
        // that the snapping looks at.
        for (const float steps : {20.0f, 21.0f}) moveTo(start.x + step.x * steps, start.y + step.y * steps);
        lift(start.x, start.y);
        // With no speed left there is no glide, so the snap starts exactly from the offset given
        // next and the test can probe single units.
        view->getScrollEngine()->setScrollSpeed({});
        view->setContentOffset(offset);
        runFor(0.5);
    }
};

TEST_F(ScrollTest, ClipsToItselfAndToTheViewsAroundIt) {
    ScrollView* view = redView({900, 900});
    frames();
    // Only the part of the 900 by 900 canvas inside the view may be drawn.
    EXPECT_EQ(litPixels({0, 0, 960, 640}), 300 * 200);
    EXPECT_EQ(view->getContentOffset(), Point(-600, -700));

    ScrollView* outer = ScrollView::create("outer", {200, 200}, {100, 100});
    outer->setCanvas(view);
    set("outer", outer);
    run("root:addWidget(outer) view:setPosition(50, 0)");
    frames();
    // As a canvas the view has its lower left corner 50 to the right of the outer one's, so it
    // fills only the remaining 50 of the outer 100 by 100.
    EXPECT_EQ(litPixels({0, 0, 960, 640}), 50 * 100);
    // Without the outer clip the inner view still clips to its own 300 by 200. The second canvas
    // is refused with a warning and the first one stays.
    run("outer:setClip(false) outer:setCanvas(item(1, 1))");
    frames();
    EXPECT_EQ(litPixels({0, 0, 960, 640}), 300 * 200);
    EXPECT_TRUE(log.contains("warning:canvas exist!"));
}

// Follows one vertical drag through threshold, glide and spring, and then repeats the last part
// without bouncing.
TEST_F(ScrollTest, DragsPastAThresholdGlidesOnAndSpringsBack) {
    ScrollView* view = redView({300, 2000});
    EXPECT_TRUE(truth("type(CCGUIScrollViewStyle) == 'table' and type(CCGUIScrollViewDelegate) == 'table'"));
    run("view:setStyle(1)");
    press(200, 150);
    // Moves 190 sideways but only 6 up. In this style the sideways part does not count, so the
    // view stays still, also after the next move, which is 8 up from the start.
    moveTo(390, 156);
    moveTo(200, 158);
    EXPECT_EQ(view->getContentOffset(), Point(0, -1800));
    // Now 18 up, past the threshold. The offset changes by the 10 of this move alone, so there is
    // no jump that makes up for the 8 before it.
    moveTo(220, 168);
    EXPECT_EQ(view->getContentOffset(), Point(0, -1790));
    lift(220, 168);
    EXPECT_EQ(view->getScrollEngine()->getDragDirection(), DragDirection::kUp);
    runFor(2.5);
    // The last move of 10 is the speed of the glide, and calculateDistance must foretell where
    // that glide ends.
    EXPECT_NEAR(view->getContentOffset().y, -1790 + view->getScrollEngine()->calculateDistance({0, 10}).height, 0.1);

    view->setContentOffset({0, -1800});
    drag({200, 290}, {200, 140});
    // The end is at -1800; with bouncing on, a drag may pull the canvas 120 beyond it, and it
    // springs back within 0.3 seconds.
    EXPECT_EQ(view->getContentOffset().y, -1920);
    runFor(0.3);
    EXPECT_EQ(view->getContentOffset().y, -1800);
    view->setBounceable(false);
    drag({200, 290}, {200, 140});
    EXPECT_EQ(view->getContentOffset().y, -1800);
}

// The button fills the visible part of the canvas, so every touch lands on it first and the view
// has to take the drag away from it.
TEST_F(ScrollTest, TakesATouchOverFromAButtonAndStillDragsAfterLeavingTheSceneMidTouch) {
    ScrollView* view = redView({300, 1000});
    run(R"(local button = Button:create("button", Point(150, 900), Size(300, 200)) view:getCanvas():addWidget(button)
           button:touchClick(noting("click")) button:touchCancel(noting("cancel")) view:touchEnd(noting("end")))");
    tap(200, 200);
    EXPECT_EQ(notes(), "click");
    press(200, 120);
    for (const float y : {140, 150, 160}) moveTo(200, y);
    // Takes the view out of the scene and back while the finger is down. The touch must not
    // linger, or the next drag would not work.
    run("root:delinkWidget(view) root:linkWidget(view)");
    lift(200, 160);
    EXPECT_EQ(view->getContentOffset().y, -790);
    drag({200, 120}, {200, 220});
    EXPECT_EQ(view->getContentOffset().y, -730);
    frames(2);
    // Both drags cancel the button's touch, but only the second one ends normally for the view. No
    // click follows, since the button has lost the touch by then.
    EXPECT_EQ(notes(), "cancel cancel end");
}

TEST_F(ScrollTest, ZoomsAboutThePinchOnlyWhenAllowed) {
    CCGUIScrollView* scroller = redView({300, 200})->getScrollEngine();
    for (const bool allowed : {false, true}) {
        scroller->setFingerScalable(allowed);
        // The fingers start 40 apart and end 80 apart, which doubles the scale when zooming is
        // allowed and changes nothing otherwise.
        press(230, 200, 0);
        press(270, 200, 1);
        moveTo(310, 200, 1);
        lift(230, 200, 0);
        lift(310, 200, 1);
        EXPECT_EQ(scroller->getZoomScale(), allowed ? 2 : 1);
    }
    // The point between the fingers at the start, (150, 100) inside the view, stays where it was:
    // 150 - 2 * 150 = -150 and 100 - 2 * 100 = -100.
    EXPECT_EQ(scroller->getContentOffset(), Point(-150, -100));
    // A scale of 1000 is cut down to 100, the largest one in force here.
    scroller->setZoomScaleInDuration(1000, 0.2f);
    runFor(0.3);
    EXPECT_EQ(scroller->getZoomScale(), 100);
}

// The two estimates are inverse to each other: the speed found for 250 must carry at least that
// far, with less than 30 to spare.
TEST_F(ScrollTest, GlideEstimatesEndWhateverTheFeel) {
    CCGUIScrollView* scroller = CCGUIScrollView::create();
    const float distance = scroller->calculateDistance(scroller->calculateSpeed({250, 0})).width;
    EXPECT_TRUE(distance >= 250 && distance < 280) << distance;
    // Each value is used as rate and as stop distance, 49 pairs in all. The estimates have to
    // return, and with finite numbers, even when the settings would never slow a glide down.
    const float odd[] = {0, -1, 1, 2, 1e-30f, INFINITY, NAN};
    for (const float rate : odd) {
        for (const float stop : odd) {
            scroller->setScrollDeaccelRate(rate);
            scroller->setScrollDeaccelDist(stop);
            EXPECT_TRUE(std::isfinite(scroller->calculateSpeed({1e9f, 100}).x));
            EXPECT_TRUE(std::isfinite(scroller->calculateDistance({5, 1e30f}).width));
        }
    }
}

TEST_F(ScrollTest, AGlideComesToRestAndASegmentedBoxSnapsWhateverTheFeel) {
    // Room enough that a slowing glide ends before it reaches either end.
    const ItemBox* box = strip(kItemBoxDown, 40, {300, 100});
    run("view:setSegment(true) view:setScrollHandle(function(index) note(index) end)");
    // The values are pasted into Lua source, where 0/0 is NaN and math.huge is infinity.
    const std::pair<const char*, const char*> rateAndStop[] = {
        {"0.96", "0"}, {"0.96", "-1"}, {"0.96", "0/0"}, {"-1", "1"},        {"-0.5", "0"},
        {"1", "0"},    {"2", "-1"},    {"0/0", "0"},    {"math.huge", "0"}, {"0", "-math.huge"}};
    for (const auto& [rate, stop] : rateAndStop) {
        // The canvas is 4000 high, so its offsets run from -3800 to 0 and -2000 lies well inside.
        run(format("view:setScrollDeaccelRate(%s) view:setScrollDeaccelDist(%s) view:setContentOffset(Point(0, -2000))",
                   rate, stop));
        notes();
        drag({200, 200}, {200, 140});
        runFor(10);
        // A note means that the handler was called after the drag, and an offset that is a
        // multiple of 100 means that the box has stopped at an item.
        EXPECT_NE(notes(), "") << rate << " " << stop;
        EXPECT_EQ(std::fmod(box->getContentOffset().y, 100), 0) << rate << " " << stop;
    }
    // The setters keep even strange values as they are; the last pair of the table is read back
    // unchanged.
    EXPECT_TRUE(truth("view:getScrollDeaccelRate() == 0 and view:getScrollDeaccelDist() == -math.huge"));
}

TEST_F(ScrollTest, ItemBoxStacksInFourDirectionsAndKeepsTheFirstItemInPlace) {
    // Indexed by the direction's own value, so the rows must stay in the order of the enum. In the
    // first row five items make a canvas 500 high: item 0 has its centre at 450, and the offset of
    // 200 - 500 = -300 shows it at 150, at the top of the view.
    const std::pair<Point, Point> firstAndItsPlaceInView[] = {
        {{50, 450}, {50, 150}}, {{50, 50}, {50, 50}}, {{50, 100}, {50, 100}}, {{450, 100}, {250, 100}}};
    for (const auto direction : {kItemBoxTop, kItemBoxDown, kItemBoxLeft, kItemBoxRight}) {
        const ItemBox* box = strip(direction, 5, {100, 100});
        const auto [first, inView] = firstAndItsPlaceInView[direction];
        EXPECT_EQ(box->getItem(0)->getPosition(), first);
        EXPECT_EQ(first + box->getContentOffset(), inView);
        EXPECT_TRUE(box->getItem(0)->isVisible());
        // The view has no room for the fifth item in any direction, so it must be hidden.
        EXPECT_FALSE(box->getItem(4)->isVisible());
    }
}

TEST_F(ScrollTest, ItemBoxReordersPositionsAndCulls) {
    ItemBox* box = strip(kItemBoxTop, 8, {300, 90});
    const std::string shown = "visibility(view:getItemCount(), function(i) return view:getItem(i) end)";
    // Two items of 90 fill 180 of the 200, so a part of the third is still in view.
    EXPECT_EQ(text(shown), "11100000");
    run("view:makeItemInArea(3)");
    // Counted from the top of the 720 high canvas, item 3 ends at 450, and 450 - 250 = 200 puts it
    // against the top of the view.
    EXPECT_EQ(box->getContentOffset().y, -250);
    run("view:makeItemInBottom(6)");
    EXPECT_EQ(text(shown), "00001111");
    // An index beyond the end appends, which gives 8. Moving to 9 fails because nine items end at
    // index 8, and a widget that is not an item cannot be moved at all. A delinked item stays
    // usable: it is added back once, and the second addItem changes nothing. The total is 8 * 90 +
    // 10 = 730.
    run(R"(last = item(300, 10) view:insertItem(99, last)
           note(view:getItemIndex(last), view:changeItemIndex(last, 1), view:getItemIndex(last), view:getTotalHeight())
           note(view:changeItemIndex(last, 9), view:changeItemIndex(root, 0), view:getItemIndex(nil), view:getItem(-1))
           view:delinkItem(1) view:removeItem(0) view:removeItem(50) view:addItem(last) view:addItem(last)
           note(view:getItemCount()))");
    EXPECT_EQ(notes(), "8 true 1 730 false false -1 nil 8");
    EXPECT_TRUE(fails("view:addItem(nil)", "ItemBox::addItem NULL"));
}

TEST_F(ScrollTest, ItemBoxSnapsToTheNearestItemAndItsHandlerMayRemoveIt) {
    // Held weakly, so that the end of the test can see whether the box is really gone.
    const WeakPtr box = strip(kItemBoxDown, 8, {300, 100});
    run("view:setSegment(true) view:setScrollHandle(note)");
    // One unit decides: -149 is nearer to -100, while -150 goes on to -200.
    releaseAt(box, {0, -149}, {0, -1});
    EXPECT_EQ(box->getContentOffset().y, -100);
    // Each release calls the handler twice, with the index and the number of items. At -100 the
    // canvas of 800 has 500 above the view, five items, hence 5.
    EXPECT_EQ(notes(), "5 8 5 8");
    releaseAt(box, {0, -150}, {0, -1});
    EXPECT_EQ(box->getContentOffset().y, -200);
    EXPECT_EQ(box->getSegmentIndex(), 4);

    // The handler removes the box that is calling it. The box must last until that call has
    // returned and must be gone afterwards.
    run("view:setScrollHandle(function() view:removeFromParentWidget() end)");
    drag({200, 200}, {200, 150});
    runFor(3);
    EXPECT_FALSE(box);
}

TEST_F(ScrollTest, ItemsAndCellsThatLeaveByTheWidgetTreeAreStruckOff) {
    strip(kItemBoxTop, 4, {300, 50});
    // Three of the four items leave by three routes: out of the widget tree, out of the node tree,
    // and into another parent. The grid loses its selected cell in the same manner.
    run(R"(view:getItem(0):removeFromParentWidget() view:getItem(0):removeFromParent() root:addWidget(view:getItem(0))
           grid = add(GridBox:create("grid", eGBD_RIGHT, 2, 3)) grid:addGrids(3) grid:setSelection(0)
           grid:getItem(0):removeFromParentWidget() grid:getItem(0):removeFromParent())");
    frames();
    run(R"(note(view:getItemCount(), view:getItem(0):getPositionY() + view:getContentOffset().y)
           note(grid:getGridsCount(), grid:getSelection(), grid:getItem(0):getPositionX()))");
    // The last item moves up to the top, 200 - 50 / 2 = 175. The selection goes with its cell, and
    // the remaining cell takes the first place, centred at 50 of 100.
    EXPECT_EQ(notes(), "1 175 1 nil 50");
}

TEST_F(ScrollTest, EmptyItemsAndShapelessGridsStayInPlace) {
    // Items without any size give the snapping nothing to divide by, and the box must simply stay
    // at the origin.
    const ItemBox* box = strip(kItemBoxLeft, 3, {0, 0});
    run("view:setSegment(true) view:setScrollHandle(note)");
    drag({300, 200}, {200, 200});
    runFor(1);
    EXPECT_EQ(box->getContentOffset(), Point());
    EXPECT_EQ(notes(), "0 3 0 3");
    // The last pair multiplies to 2^60, far beyond an int, and the others give no cells or a
    // negative number of rows. Each grid still has to hold its four cells on one page. The first
    // pair is written out because it fixes the type for the rest.
    for (const auto& [rows, columns] : {std::pair(0, 3), {3, 0}, {-2, -2}, {1 << 30, 1 << 30}}) {
        GridBox* grid = adopt(GridBox::create("grid", eGBD_RIGHT, rows, columns));
        grid->addGrids(4);
        drag({300, 200}, {200, 200});
        frames(2);
        EXPECT_EQ(grid->getPages(), 1);
    }
    // Such a number is refused with an error before the cells are made.
    EXPECT_TRUE(fails("view:addGrids(2e9)", "too many cells"));
}

TEST_F(ScrollTest, AViewThatHasLostItsChildrenTakesItsCanvasWithIt) {
    // The view is never added to the scene, so it is gone by the next frame. By then it has
    // already lost its children, and still it must let go of the canvas.
    run(R"(local bare = ScrollView:create("bare")
           canvas = Widget:create("canvas")
           bare:setCanvas(canvas)
           bare:removeAllChildren())");
    frames();
    EXPECT_TRUE(truth("tolua.isnull(canvas)"));
}

TEST_F(ScrollTest, ListsAndTablesEditTheirRows) {
    // Removing a leaves b and c, so index 1 is c, renamed to z; index 7 does not exist and is
    // ignored. The sheet starts with 2 rows and 3 columns, so the added ones have the indices 2
    // and 3. A cell that was never set shows its own name.
    run(R"(list = add(ListBox:create("list"))
           for _, name in ipairs{"a", "b", "c"} do list:addItem(name) end
           list:setItemHeight(40) list:removeItem(0) list:updateItem(1, "z") list:updateItem(7, "z") list:setItemFontSize(12)
           local row = list:getItem(1)
           note(list:getItemCount(), row:getText(), row:getFontSize(), row:getContentSize().width, row:getPositionY())
           local sheet = MultiListBox:create("sheet", 2, 3)
           sheet:addColumn("unused", 50) sheet:addRow() sheet:setItem("x", 0, 3) sheet:setItem("y", 3, 0)
           local cell = sheet:get("text0-3")
           note(sheet:getContentSize().width, cell:getText(), cell:getPositionX(), cell:getPositionY())
           note(sheet:get("text2-3"):getText()))");
    EXPECT_EQ(notes(), "2 z 12 300 20 356 x 306 60 text2-3");
}

TEST_F(ScrollTest, GridBoxLaysOutPagesAndHidesThoseOutOfSight) {
    // A page of 2 by 3 has cells of 100 by 100. Eight cells need two pages, stacked here to a
    // height of 400, so cell 6 begins the lower page at 150 and the offset of -200 shows the upper
    // one.
    GridBox* down = adopt(GridBox::create("down", eGBD_DOWN, 2, 3));
    down->addGrids(8);
    EXPECT_EQ(down->getItem(0)->getPosition(), Point(50, 350));
    EXPECT_EQ(down->getItem(6)->getPosition(), Point(50, 150));
    EXPECT_EQ(down->getContentOffset(), Point(0, -200));

    GridBox* grid = adopt(GridBox::create("grid", eGBD_RIGHT, 2, 3));
    // There is no page 2, so the second call leaves the view on page 1. The extra widget is not
    // counted as a cell.
    run("view:setGridsCount(8) view:addWidget(item(1, 1)) view:scrollToPageIndex(1, 0) view:scrollToPageIndex(2, 0)");
    EXPECT_EQ(grid->getCanvas()->getContentSize(), Size(600, 200));
    EXPECT_EQ(grid->getItem(1, 2)->getPosition(), Point(250, 50));
    // Cell 7 is the second one on the second page: 300 + 150 = 450 across, in the upper row.
    EXPECT_EQ(grid->getItem(7)->getPosition(), Point(450, 150));
    EXPECT_EQ(grid->getChildWidgetCount(), 1);
    const std::string shown = "visibility(view:getGridsCount(), function(i) return view:getItem(i) end)";
    EXPECT_EQ(text(shown), "00000011");
    // Six cells are left and fill a single page, so the view has to come back to it and show them
    // all.
    run("view:removeGrids(1) view:removeGridByIndex(0)");
    EXPECT_EQ(text(shown), "111111");
}

TEST_F(ScrollTest, GridBoxTurnsWholePagesAndTellsTheScript) {
    const WeakPtr grid = adopt(GridBox::create("grid", eGBD_RIGHT, 2, 3));
    // The script function is known by its name and the handler as a function; both are told of the
    // new page, the named one first.
    run(R"(view:addGrids(18) function turned(box, page) note(box:getName(), page) end
           view:setPageIndexChangedScript("turned") view:setPageIndexChangedHandle(noting("handler")))");
    drag({380, 200}, {280, 200});
    runFor(2);
    EXPECT_EQ(grid->getContentOffset(), Point(-300, 0));
    EXPECT_EQ(notes(), "grid 1 handler");

    // Released offset, direction of the drag, resting place. A page turns once a third of its 300
    // is passed: -99 falls back and -100 goes on. On the way back from -300 it is the same, -201
    // stays and -200 returns to 0.
    const std::array<float, 3> cases[] = {{-99, -1, 0}, {-100, -1, -300}, {-200, 1, 0}, {-201, 1, -300}};
    for (const auto& [released, way, snapped] : cases) {
        releaseAt(grid, {released, 0}, {way, 0});
        EXPECT_EQ(grid->getContentOffset().x, snapped) << released;
    }
    // The name is looked up at the time of the call, so redefining turned is enough. This one
    // removes the grid while the grid is calling it.
    run("function turned(box) box:removeFromParentWidget() end view:scrollToPageIndex(2, 0.1)");
    runFor(0.3);
    EXPECT_FALSE(grid);
}

/// The rows a, b and c, 50 high; a holds a1, which holds a11, and b holds b1.
class TreeTest : public ScrollTest {
protected:
    TreeTest() {
        // The function node leaves each row in a global of its own name. Row c is added after top
        // was expanded, so adding to an open node is covered too. The function rows lists the
        // visible rows from top to bottom, then the height of the canvas; the root has no row of
        // its own there.
        run(R"(tree = add(TreeControl:create("tree"))
               function node(name, parent)
                   local row = TreeControlNode:create(name, tree) row:setContentSize(Size(300, 50))
                   if parent then parent:addNode(row) end
                   _G[name] = row return row
               end
               tree:setRootNode(node("top")) node("a", top) node("b", top) top:expand() node("c", top)
               node("a11", node("a1", a)) node("b1", b)
               function rows()
                   local shown = {}
                   for _, row in ipairs(tree:getCanvas():getWidgets()) do
                       if row:isVisible() then shown[#shown + 1] = row end
                   end
                   table.sort(shown, function(p, q) return p:getPositionY() > q:getPositionY() end)
                   for i, row in ipairs(shown) do shown[i] = row:getName() end
                   return table.concat(shown, " ") .. " / " .. tree:getCanvas():getContentSize().height
               end)");
        frames();
    }
};

TEST_F(TreeTest, ClicksOpenAndCloseRowsWhileTheTopStaysInPlace) {
    EXPECT_EQ(text("rows()"), "a b c / 150");
    // The view spans 100 to 300 and rows are 50 high, so the first row is centred at 275 and a1,
    // once open, at 225.
    tap(200, 275);
    tap(200, 225);
    EXPECT_EQ(text("rows()"), "a a1 a11 b c / 250");
    run("node('a2', a)");
    // Six rows make 300, and at -100 the view shows 100 to 300 of it. Row b lies at 50 to 100,
    // just touching the edge, and still counts as visible; c is beyond.
    EXPECT_EQ(text("rows()"), "a a1 a11 a2 b / 300");
    EXPECT_EQ(number("tree:getContentOffset().y"), -100);
    // With single expansion, opening b closes a, and a1 inside it as well. The hidden c takes up
    // no room, and a second root is refused.
    run("top:setSingleExpand(true) b:expand() c:show(false) tree:updateTreeNodes() tree:setRootNode(node('other'))");
    EXPECT_EQ(text("rows()"), "a b b1 / 150");
    EXPECT_TRUE(truth("a1:isCollapsed() and tree:getRoot() == top"));
    EXPECT_TRUE(log.contains("root node exist tree!"));
}

TEST_F(TreeTest, RemovedNodesTakeTheirDescendantsOutOfTheList) {
    // All levels are open here, so removing a has to take a1 and a11 out of the list and destroy
    // them too.
    run("a:expand() a1:expand() b:expand() top:removeNode(a)");
    EXPECT_EQ(text("rows()"), "b b1 c / 150");
    EXPECT_TRUE(truth("tolua.isnull(a) and tolua.isnull(a11)"));
    // Row b leaves by the widget tree and not through its parent node, and must take b1 along. A
    // node can be placed neither under its own descendant nor under itself.
    run("b:removeFromParentWidget() c:addNode(top) c:addNode(c)");
    frames();
    EXPECT_EQ(text("rows()"), "c / 50");
    EXPECT_EQ(number("top:getChildNodesCount() + c:getChildNodesCount()"), 1);
}

TEST_F(TreeTest, TheDepthIsLimitedAlsoWhenBuiltFromTheLeavesUp) {
    // Each new parent starts without ancestors, so the limit can only be kept by also counting the
    // levels already below the node that is added.
    EXPECT_TRUE(fails(R"(local deep = TreeControl:create("deep")
                         local top = TreeControlNode:create("", deep)
                         for _ = 1, 300 do
                             local above = TreeControlNode:create("", deep)
                             above:addNode(top)
                             top = above
                         end)",
                      "too deep"));
}

TEST_F(TreeTest, ScriptsListRowsByHand) {
    // The first argument is the row to insert after. Neither a1 nor b1 is listed yet, so the first
    // call fails; in the second, a is already listed and is moved and not shown twice.
    run("note(tree:insertPositionNode(a1, b1), tree:insertPositionNode(b, {b1, a}), tree:removePositionNode(a1))");
    EXPECT_EQ(text("rows()"), "b b1 a c / 200");
    // The rows a and c stand next to each other in the order given and are removed. Row b comes
    // before them and stays, although the call still returns true.
    run("note(tree:removePositionNode({a, c, b}), tree:removePositionNode({}))");
    EXPECT_EQ(text("rows()"), "b b1 / 100");
    EXPECT_EQ(notes(), "false true false true false");
}

}  // namespace
}  // namespace CCGUI
