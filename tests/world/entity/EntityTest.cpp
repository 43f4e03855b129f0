/*
 * Exercises the game world through Lua: how actors are stored, shown, clicked and ticked, how they
 * walk, and how the grid functions count. Tests build entities with the fixture's `actor` and
 * `hero`, let frames pass so that the world updates them, then compare notes, positions or pixels.
 * Cells are 30 pixels wide, so the centre of column x lies at 30 * x + 15. Many checks depend on
 * the state left by the statements before them, so their order matters.
 */
#include "world/WorldTest.h"
#include "world/entity/LWStateEntity.h"
#include "world/grid/GridFunctions.h"

namespace test {
namespace {

class Actors : public WorldTest {};

TEST_F(Actors, AreKeptByIdUntilTheyLeaveTheMap) {
    // The extra retain keeps b alive while it has no parent, until it is added again further down.
    run("h, a, b = hero(5, 5), actor(2, 1, 1), actor(3, 1, 1) b:retain()");
    // Adding under an id in use returns the actor already there and moves it, so the new entity is
    // not used. Id 0 is refused, yet the call still returns an entity, one without a player.
    EXPECT_TRUE(truth("actor(2, 7, 8) == a and at(a) == '7,8' and actor(0, 1, 1):getIPlayer() == nil"));
    // The final false means the position is in pixels: 100 / 30 and 75 / 30 round down to cell
    // 3,2.
    EXPECT_TRUE(truth("world:addActor(2, a, 100, 75, false):getIPlayer() and at(a) == '3,2'"));
    EXPECT_TRUE(log.contains("LWGameWorld :: ID is 0 !!") && log.contains("LWGameWorld :: ID in map already 2"));
    EXPECT_TRUE(fails("world:addActor(9, a, 1, 1)", "already has a parent"));

    // Leaving the parent also frees the id, and coming back under id 4 does not revive id 3.
    run("b:removeFromParent()");
    EXPECT_FALSE(truth("world:getActor(3)"));
    run("world:addActor(4, b, 90, 60) b:release()");
    EXPECT_FALSE(truth("world:getActor(3)"));
    engine::Director::shared().setDisplayStats(true);
    frames();
    // The hero and a are in view; b at cell 90,60 is the third actor but far outside the screen.
    EXPECT_EQ(std::pair(world().getInViewNum(), world().getActorSize()), std::pair(2, 3));

    // A change of map drops the other actors but keeps the hero, who goes only when all actors are
    // cleared with true.
    run("world:sceneChange(2, 5, 5)");
    frames();
    EXPECT_TRUE(truth("tolua.isnull(a) and tolua.isnull(b) and world:getActor(1) == h"));
    run("world:clearAllActor(true)");
    EXPECT_TRUE(truth("tolua.isnull(h) and not world:getHero()"));

    run("loner = LWStateEntity:create() world:setHero(loner) world:clearAllActor(true)");
    EXPECT_TRUE(truth("world:getHero() == loner")) << "a hero that is no actor stays";
}

TEST_F(Actors, ABadGridLeavesTheOldMap) {
    set("bad", file("bad", "damaged"));
    run("world:setLoadPath('x', bad, 'x') world:setLoadPath('x', 'absent', 'x')");
    // 99,66 is the last cell of the 100 x 67 grid, so the old map is still whole after a damaged
    // and an absent file.
    EXPECT_TRUE(truth("world:isAllowStand(99, 66) and world:getMapWidth() == 3000 and world:getMapHeight() == 2010"));
    EXPECT_EQ(log.count("Cannot load the map grid"), 2u);
}

TEST_F(Actors, HandlersMayChangeThemDuringTheTick) {
    // Actors tick in order of id, not of adding. In the first frame the hero removes 2 before its
    // turn, and the new actor 4 waits for the next tick, so the notes are 3 5. In the second frame
    // 3 runs, then 4 clears everything before 5 gets its turn. The third frame has no one left.
    run(R"(
        local function noteId(entity) note(entity:getID()) end
        hero(5, 5):registerTickHandler(0, function()
            world:removeActor(2) world:removeActor(1) world:setHero(nil)
            actor(4, 1, 1):registerTickHandler(0, function() note("clearing") world:clearAllActor(true) end)
        end)
        for _, id in ipairs({5, 3, 2}) do actor(id, 1, 1):registerTickHandler(0, noteId) end
    )");
    frames(3);
    EXPECT_EQ(notes(), "3 5 3 clearing");
    EXPECT_EQ(world().getActorSize(), 0);
}

TEST_F(Actors, StatesAndTickHandlers) {
    run(R"(
        h = hero(5, 5)
        h:registerStateHandler(1, function(entity) note(tolua.type(entity)) entity:registerStateHandler(1, nil) end)
        note(h:isHaveState(1), h:executeStateHandler(1), h:isHaveState(1), h:closeStateHandler(1), h:isHaveState(1))
        note(h:executeStateHandler(2), h:closeStateHandler(2), h:activeStateHandler(2), h:isHaveState(2))
    )");
    EXPECT_EQ(notes(), "LWStateEntity false true true true false false false false true");
    // Larger numbers run first: 5, then 3, then 1. In the first frame `first` removes itself and
    // `second`, which therefore never runs, and adds `late`, which waits for the next frame.
    // Registering `first` again and removing the unknown `late` both return false.
    run(R"(
        local second, late = noting("second"), noting("late")
        local function first()
            note("first", h:unregisterTickHandler(first), h:unregisterTickHandler(second), h:registerTickHandler(0, late))
        end
        h:registerTickHandler(5, first) h:registerTickHandler(1, second) h:registerTickHandler(3, noting("third"))
        note(h:registerTickHandler(9, first), h:unregisterTickHandler(late))
    )");
    frames(2);
    EXPECT_EQ(notes(), "false false first true true true third third late");
    EXPECT_EQ(log.count("exits luaFuncHandler"), 2u);
}

TEST_F(Actors, AreShownByViewTypeAndOrderedByRow) {
    run(R"(a, b = actor(1, 3, 2), actor(2, 80, 2)
           b:registerInViewHandler(function(_, inView) note(inView) end))");
    frames();
    // Row 2 gives the order 498, and row 3 would give 497. The actor outside the view is hidden
    // and its player has no frames yet.
    EXPECT_TRUE(truth("a:getZOrder() == 498 and b:getIPlayer():getMaxFrame() == 0 and not b:isVisible()"));
    // The pixel is the centre of cell 3,2. Green is the hair of a visible figure and blue is what
    // shows without one. The cases build on each other: while the type is locked at 2, setting 4
    // changes nothing on screen until the unlock. Later a is hidden, so the green comes from b as
    // it visits the cell, which also gives the in-view notes true and false.
    const std::pair<const char*, engine::Color4B> cases[] = {{"", kGreen},
                                                             {"a:lockViewType(2)", kBlue},
                                                             {"a:setViewType(4)", kBlue},
                                                             {"a:unlockViewType()", kGreen},
                                                             {"a:setViewType(2)", kBlue},
                                                             {"b:updatePos(3, 2, true, true)", kGreen},
                                                             {"b:updatePos(80, 2, true, true)", kBlue}};
    for (const auto& [statement, color] : cases) {
        run(statement);
        frames();
        EXPECT_EQ(pixel(105, 75), color) << statement;
    }
    EXPECT_EQ(notes(), "true false");
    // A locked order wins over the row: the move to row 3 leaves it at 7.
    run("a:setViewType(3) a:setLockOrder(7) a:updatePos(3, 3, true, true)");
    frames();
    EXPECT_EQ(number("a:getZOrder()"), 7);
}

TEST_F(Actors, AreSeeThroughOnMarkedCells) {
    // The actor starts on the marked cell, where clothes and hair have different opacities, and
    // moves to the free one, where both return to 255.
    enter(generator::drawnMap({".~"}));
    run(R"(a = actor(1, 1, 0)
           function look() for _, part in ipairs({"clothes", "hair"}) do note(a:getIPlayer():getPartPlayer(part):getOpacity()) end end
           look() a:updatePos(0, 0, true, true) look())");
    EXPECT_EQ(notes(), "150 210 255 255");
}

TEST_F(Actors, TheLowerOneIsClickedAndTheRestGoesToTheHero) {
    run(R"(
        hero(30, 30):registerMapClickHandler(function(_, x, y) note("map", x, y) end)
        for id, row in pairs({[2] = 31, [3] = 32}) do
            actor(id, 33, row):setTouchEnabled(true)
            world:getActor(id):registerClickHandler(function(entity, x, y) note(entity:getID(), x, y) end)
        end
    )");
    frames();
    // The tapped point is 1005,960 in map pixels. Both actors cover it, and actor 2 in the smaller
    // row gets the click.
    tap(570, 335);
    // With view type 1 actor 2 no longer takes the click, so it passes to actor 3.
    run("world:getActor(2):setViewType(1)");
    tap(570, 335);
    // The click that makes actor 3 remove itself is used up and notes nothing. The next tap finds
    // no actor and reaches the hero as a cell: 1005 / 30 and 960 / 30 give 33,32.
    run("world:getActor(3):registerClickHandler(function() world:removeActor(3) end)");
    tap(570, 335);
    tap(570, 335);
    EXPECT_EQ(notes(), "2 1005 960 3 1005 960 map 33 32");
}

TEST_F(Actors, HearTheirPlayerAndReleaseEachHandlerOnce) {
    const size_t before = engine::ScriptHandler::liveCount();
    run(R"(
        a = actor(1, 3, 3)
        a:registerUpdateHandler(function(part) note(part:getPart()) end)
        a:registerKeyFrameHandler(function(_, done, all) note("key", done, all) end)
        a:registerPlayOverHandler(noting("over"))
    )");
    frames();
    run("a:getIPlayer():setKeyFrame(1) a:getIPlayer():setPlayTimes(2, false)");
    frames(24);
    // Two plays pass the key frame twice, and the over handler follows once at the end.
    EXPECT_EQ(notes(), "clothes key 2 2 key 3 2 over");
    // Three handlers are held, one for each registration, although the figure has two parts.
    EXPECT_EQ(engine::ScriptHandler::liveCount(), before + 3);

    // Retaining the part first keeps it alive between leaving its group and being handed to the
    // entity. Playing once with true frees the player at the end, and the entity must still answer
    // `getDir` without it.
    run(R"(part = figure():getPartPlayer("hair") part:retain() part:removeFromParent() a:setPlayer(part) part:release()
           a:refreshAction() part:setPlayTimes(1, true))");
    frames(13);
    EXPECT_TRUE(truth("tolua.isnull(part) and a:getIPlayer() == nil and a:getDir() == 2"));
    // The second dispose must not release the handlers again, or the count would fall below its
    // start.
    run("a:dispose() a:dispose()");
    EXPECT_EQ(engine::ScriptHandler::liveCount(), before);
}

class Walking : public WorldTest {
protected:
    Walking() {
        // Each event leaves its own word, so a whole walk can be compared as one string: cells as
        // they are entered, then over, cancel, or instead with the substituted cell.
        run(R"(
            h = hero(5, 5)
            h:registerAfterUpdatePosHandler(function() note(at(h)) end)
            h:registerMoveOverHandler(noting("over"))
            h:registerCancelPathHandler(noting("cancel"))
            h:registerMapClickHandler(function(_, x, y) note("instead", x, y) end)
        )");
        frames();
    }
    // Counts the frames until the hero stands still. The first frame always runs, as the walk may
    // only begin there, and the limit of 200 ends the loop if the hero never stops.
    int framesOf(const char* statement) {
        run(statement);
        int count = 0;
        do frames();
        while (++count < 200 && world().getHero()->isMoving());
        return count;
    }
    std::string walk(const char* statement) {
        framesOf(statement);
        return notes();
    }
};

TEST_F(Walking, StepsTakeTheirTimeAndTurnThePlayer) {
    // Each walk starts where the last one ended. A cell of 30 pixels takes 5 frames, or 6 pixels a
    // frame, so a diagonal of about 42.4 takes 7. After the speed changes a cell takes 9 frames,
    // so two cells take 18.
    const std::tuple<const char*, int, int> cases[] = {{"h:moveTo(6, 5)", 5, 2},
                                                       {"h:moveTo(6, 7)", 10, 1},
                                                       {"h:moveTo(5, 6)", 7, 3},
                                                       {"h:setMoveSpeed(300) h:moveTo(5, 5)", 2, 3},
                                                       {"h:addGridSpeed(50) h:moveTo(3, 5)", 18, 4}};
    for (const auto& [statement, count, direction] : cases) {
        EXPECT_EQ(framesOf(statement), count) << statement;
        EXPECT_EQ(number("h:getDir()"), direction) << statement;
        EXPECT_TRUE(truth("h:getIPlayer():isActionShow('S') and xy(h:getPosition()) == xy(h:getPixelPos())"));
    }
    run("h:moveTo(9, 5)");
    frames(3);
    EXPECT_TRUE(truth("h:getIPlayer():isActionShow('M')"));
    // The walk began at column 3, whose centre is 105. At 30 pixels in 9 frames, three frames make
    // 10.
    EXPECT_NEAR(number("h:getPositionX()"), 105 + 10, 0.01);
}

TEST_F(Walking, TargetsAreReplacedAppendedAndSubstituted) {
    // Together these note a single over: the first target is the hero's own cell and the second is
    // off the map.
    EXPECT_EQ(walk("h:moveTo(5, 5) h:moveTo(-1, 5)"), "over");
    // Appended targets extend the walk without a cancel, and repeating the last target adds
    // nothing.
    EXPECT_EQ(walk("h:moveAppendTo(7, 5) h:moveAppendTo(7, 6) h:moveAppendTo(7, 6)"), "6,5 7,5 7,6 over");
    run("h:moveTo(20, 6)");
    frames(2);
    // The first cancel stems from the start of the walk above, as `moveTo` notes one even when the
    // hero was standing. Repeating the target changes nothing. The new target waits until the
    // current step ends at 8,6, and only then comes the second cancel.
    EXPECT_EQ(walk("h:moveTo(20, 6) h:moveTo(8, 4)"), "cancel 8,6 cancel 8,5 8,4 over");
    // The target is blocked, so the nearby cell 8,2 is chosen, reported through the map click
    // handler and walked to.
    EXPECT_EQ(walk("world:addNoStandingPoint(8, 1) world:addNoStandingPoint(9, 1) h:moveTo(8, 1)"),
              "cancel instead 8 2 cancel 8,3 8,2 over");
    EXPECT_EQ(walk("h:updatePos(2, 0, true, true) h:stopMove(false) h:moveTo(0, 0)"), "2,0 cancel cancel 1,0 0,0 over");

    enter(generator::drawnMap({"###", "###"}));
    // With no free cell there is nothing to substitute, and the huge coordinates must be refused
    // without a note.
    EXPECT_EQ(walk("h:moveTo(2, 1) h:moveAppendTo(1e9, 1e9)"), "cancel");
}

TEST_F(Walking, CanBeLockedStoppedAndCleared) {
    // A locked hero keeps the path but enters no cell, so nothing but the cancel precedes unlock.
    // Stopping with false in mid-step lets the hero finish at 6,5 before the path ends.
    run("h:moveTo(9, 5) h:setLock(true)");
    frames(9);
    run("note('unlock') h:setLock(false)");
    frames(2);
    run("h:stopMove(false)");
    frames(9);
    EXPECT_EQ(notes(), "cancel unlock 6,5 cancel over");
    // Clearing the path from inside the position handler ends the walk without an over. The hero
    // stands at 6 * 30 + 15 = 195.
    run("h:registerAfterUpdatePosHandler(function() h:clearPath() end) h:moveTo(9, 5)");
    frames(9);
    EXPECT_EQ(notes(), "cancel cancel");
    EXPECT_TRUE(truth("h:getPositionX() == 195 and h:getIPlayer():isActionShow('S')"));
}

TEST_F(Walking, AFedEntityCatchesUpAndJumpsOutOfView) {
    // A step packs x into the high 16 bits and y into the low ones. Six steps fed at once make the
    // hero hurry: cells 6 and 8 are skipped, but the last one is reached exactly.
    EXPECT_EQ(walk("h:setCanCorrectStep(true) for x = 6, 11 do h:addWalkStep(x * 65536 + 5) end"),
              "7,5 9,5 10,5 11,5 over");
    // Out of view, three cells are done within three frames, where a visible walk needs five
    // frames for one.
    run("far = actor(2, 80, 5) far:moveTo(83, 5)");
    frames(3);
    EXPECT_TRUE(truth("far:getPositionX() == 83 * 30 + 15"));
}

TEST_F(Walking, GridFunctionsCountAsThePathsDo) {
    enter(generator::drawnMap({".......",  //
                               ".......",  //
                               "..#...#",  //
                               ".......",  //
                               "......."}));
    // The results include special values callers must know: a blocked target has distance 0, and
    // -2,-2 or -1,-1 stand in for a cell when none is offered. Reach is strict: a distance of 5 is
    // not within 5, but 4 is. A target beyond the map is brought back to its last cell, 6,4, and
    // equal cells have direction 0.
    const std::pair<const char*, const char*> cases[] = {
        {"getDistance(0, 0, 5, 0), getDistance(0, 2, 5, 2), getDistance(0, 0, 2, 2)", "5 4 0"},
        {"canReach(0, 0, 5, 0, 5), canReach(0, 0, 4, 0, 5), canReach(0, 0, 2, 2, 0)", "false true true"},
        {"xy(getNearbyTarget(0, 0, 5, 0, 2)), xy(getNearbyTarget(0, 0, 5, 0, 6))", "4,0 -2,-2"},
        {"xy(getNearbyTarget(0, 0, 2, 2, 1)), xy(getNearbyTarget(0, 0, 2, 2, 0))", "-1,-1 2,2"},
        {"xy(getNearbyPoint(0, 2, 3, 2, 2, false)), xy(getNearbyPoint(4, 2, 3, 2, 2, false))", "2,1 4,3"},
        {"xy(getNearbyPoint(0, 0, 3, 2, 1, true)), xy(getNearbyPoint(0, 0, 7, 5, 2, true))", "0,0 6,4"},
        {"calDirection(0, 0, 0, -3), calDirection(0, 0, -2, 5), calDirection(1, 1, 1, 1)", "4 7 0"},
        {"IsLineEnable(0, 2, 5, 2, 0), IsLineEnable(0, 2, 6, 2, 1), IsLineEnable(0, 2, 2^31, 2, 9)",
         "false true false"}};
    for (const auto& [values, expected] : cases) {
        run(std::string("note(") + values + ")");
        EXPECT_EQ(notes(), expected) << values;
    }
    std::string facing;
    // Walks round the eight neighbours, each looking at the centre; two in a row share one of the
    // four facings.
    for (const Cell step : kDirectionRing) facing += std::to_string(getDirWithPoints(step.x, step.y, 0, 0));
    EXPECT_EQ(facing, "11223344");
}

TEST_F(Actors, NoArgumentCrashesTheWorld) {
    // Calls each method not found in Sprite itself with seven subjects and 17 values, the last of
    // them nil, in seven argument patterns. `unpack` gets explicit bounds because a table of nils
    // has no length. The objects are made anew per method, since earlier calls may have destroyed
    // them. `pcall` absorbs Lua errors, so only a crash fails the test. The coroutine yields after
    // each method so that the world ticks with whatever state was left.
    run(R"(
        __G__TRACKBACK__ = function() end
        local function specimens()
            local group = figure()
            return {hero(5, 5), group, group:getPartPlayer("clothes"), LWBasePlayer:create(), LWDirPlayer:create(),
                    world, vector_uint32_:new_local()}
        end
        local classes = {LWBaseEntity, LWTouchEntity, LWMoveEntity, LWStateEntity, IPlayer, LWBasePlayer, LWDirPlayer,
                         LWGroupPlayer, LWGameWorld, vector_uint32_}
        calls = coroutine.wrap(function()
            for _, class in ipairs(classes) do
                for name, method in pairs(class) do
                    if type(method) == "function" and not rawget(Sprite, name) then
                        world:clearAllActor(true)
                        local objects = specimens()
                        local values = {0, 1, -1, 0 / 0, 2 ^ 31 - 1, -2 ^ 31, true, "M", print, unpack(objects)}
                        for _, subject in ipairs(objects) do
                            for index = 1, #values + 1 do
                                local v = values[index]
                                for count = 0, 4 do pcall(method, subject, unpack({v, v, v, v}, 1, count)) end
                                pcall(method, subject, v, v, true, true)
                                pcall(method, subject, 2, v, 3, 3)
                            end
                        end
                        coroutine.yield(true)
                    end
                end
            end
        end)
    )");
    while (truth("calls()")) world().tick(33);
    frames();
}

}  // namespace
}  // namespace test
