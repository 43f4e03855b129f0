/*
 * Drives a bag of three cells through a Lua script, as a player's finger or a direct call would. A
 * drop looks up the cell of the dragged picture and the number of the one under it, and asks the
 * bag to move the item. The script's contents() then turns the bag into a string such as "5x3 -
 * 6x1", item number times count, and also asserts that a cell's picture has two children when
 * filled and none when empty, so bag and screen cannot drift apart.
 */
#include "support/ToolkitTest.h"

namespace {

/// Three cells at x = 100, 200 and 300.
class BagTest : public test::ToolkitTest {
protected:
    BagTest() {
        addPicture("square", test::solidImage(60, 60, test::kRed));
        run(R"(bag = LWBag:create("bag")
            for id = 1, 3 do
                local picture = ImageBox:createWithFrameName("cell", "square") picture:setPosition(100 * id, 100)
                root:addWidget(picture) bag:addGrid(LWGrid:create(id, picture))
                picture:touchDrop(function(target, dropped)
                    bag:moveItem(tolua.cast(dropped:getUIData():getData("grid"), "LWGrid"):getBagId(), target:getUIData():getInt("bagid"))
                end)
            end
            function put(cell, item, count)
                bag:getGrid(cell):addItem(LWGridItem:create(item, TextBox:create("count", count, true), ImageBox:createWithFrameName("item", "square")))
            end
            function contents()
                local cells = {}
                for id = 1, 3 do
                    local cell, item = bag:getGrid(id), bag:getGrid(id):getItem()
                    cells[id] = item and item:getItemId() .. "x" .. item:getItemCount() or "-"
                    assert(cell:getImage():getChildWidgetCount() == (item and 2 or 0))
                end
                return table.concat(cells, " ")
            end)");
    }
    // from and to are cell numbers. The finger rests for 0.3 seconds before it moves, and the
    // answer is the bag after the drop.
    std::string carry(float from, float to) {
        press(100 * from, 100);
        runFor(0.3);
        moveTo(100 * to, 100);
        lift(100 * to, 100);
        return text("contents()");
    }
};

TEST_F(BagTest, ItemsMoveSwapAndMergeUnderTheFingerAgainAndAgain) {
    run("put(1, 5, 3) put(2, 6, 1)");
    // The four drops move to an empty cell, swap two kinds, drop a cell on itself, and move again
    // from where the earlier ones ended.
    EXPECT_EQ(carry(1, 3), "- 6x1 5x3");
    EXPECT_EQ(carry(3, 2), "- 5x3 6x1");
    EXPECT_EQ(carry(3, 3), "- 5x3 6x1");
    EXPECT_EQ(carry(3, 1), "6x1 5x3 -");
    run("put(3, 5, 4)");
    // Equal items merge: 3 + 4 = 7, and the source cell becomes empty.
    EXPECT_EQ(carry(2, 3), "6x1 - 5x7");
}

TEST_F(BagTest, CountsNeitherOverflowNorVanish) {
    // Each step starts from the bag the one before left. Items numbered 0 swap instead of merging,
    // and an empty source or an unknown cell 9 changes nothing. A cell holding 2147483640 has room
    // for 7 more, so 3 of 10 stay behind. Removing -9 must not add, and removing the last 2
    // empties the cell.
    const std::pair<const char*, const char*> steps[] = {
        {"put(1, 0, 1) put(2, 0, 2) bag:moveItem(1, 2) bag:moveItem(3, 1) bag:moveItem(1, 9)", "0x2 0x1 -"},
        {"put(1, 5, 10) put(2, 5, 2147483640) bag:moveItem(1, 2)", "5x3 5x2147483647 -"},
        {"bag:getGrid(2):removeItemCount(-9) bag:getGrid(1):removeItemCount(1)", "5x2 5x2147483647 -"},
        {"bag:getGrid(1):removeItemCount(2)", "- 5x2147483647 -"}};
    for (const auto& [step, expected] : steps) {
        run(step);
        EXPECT_EQ(text("contents()"), expected) << step;
    }
}

TEST_F(BagTest, ItLivesUntilTheScriptHasReleasedItTwice) {
    run("cell = bag:getGrid(1) picture = cell:getImage() cell:release() cell:release() bag:release()");
    frames();
    run("bag:release()");
    // The picture belongs to root and outlives its cell, so it must no longer point to it.
    EXPECT_TRUE(truth("tolua.isnull(bag) and tolua.isnull(cell) and picture:getUIData():getData('grid') == nil"));
}

}  // namespace
