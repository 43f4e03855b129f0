/*
 * Plays the world client against a TCP peer held by the test, against pathfinding workers and
 * against its own shutdown. The fixture puts an open map and one of rooms into the base package
 * and defines load() for the scripts. In the first test the hero's steps leave as move requests,
 * which receiveMove() takes apart, and the peer's answers come back to correct him. The second
 * changes maps while workers search them. The third compares counts of live objects, textures and
 * handlers before and after a full run.
 */
#include "engine/core/ByteCursor.h"
#include "engine/render/TextureCache.h"
#include "framework/lw/base/util/CDateTime.h"
#include "support/Client.h"
#include "support/TcpPeer.h"
#include "support/Worlds.h"
#include "world/LWGameWorld.h"

namespace test {
namespace {

using namespace std::string_literals;

class WorldClientThreaded : public ClientTest {
protected:
    WorldClientThreaded() {
        launch({.base = {{"open.map", generator::writeMapGrid(generator::openMap(60, 60))},
                         {"rooms.map", generator::writeMapGrid(roomsAndCorridors(60))}}});
        run(R"(world = LWGameWorld:shareGameWorld()
               function load(name) world:setLoadPath("slice", name .. ".map", "mini.png") end)");
    }

    /// The cells of the next move request, as "x,y x,y".
    std::string receiveMove(size_t count) const {
        // One byte that is skipped below, four of time, one for the count and four for each cell:
        // two cells make 14 bytes. The frame built from this blank body serves only to tell how
        // many bytes to read.
        const std::string body(6 + 4 * count, '\0');
        const std::string received = peer.receive(frame(1, 0x30005, body).size());
        engine::ByteCursor cursor(engine::asBytes(received).last(body.size() - 1));
        // The time is sent as 32 bits. Subtracting unsigned and then reading the result as signed
        // keeps the difference right when the counter wraps.
        EXPECT_NEAR(static_cast<int32_t>(static_cast<uint32_t>(CDateTime::current()) - cursor.read<uint32_t>()), 0,
                    3000);
        std::string cells;
        for (int left = cursor.read<uint8_t>(); left > 0; --left) {
            const Cell cell = Cell::unpack(cursor.read<uint32_t>());
            cells += engine::format(left > 1 ? "%d,%d " : "%d,%d", cell.x, cell.y);
        }
        return cells;
    }

    TcpPeer peer;
};

TEST_F(WorldClientThreaded, TheHeroReportsPairsAndARefusalPutsHimBack) {
    set("port", peer.port());
    run(R"(function handleConnected_success() note("connected") end
           LWGameSimulator:sharedGameSimulator():tcpConnect("127.0.0.1", port, false)
           SceneManager:sharedSceneMgr():switchScene(eGameScene))");
    ASSERT_TRUE(peer.accept());
    ASSERT_EQ(awaitNotes(1), "connected");
    run(R"(load("open") world:sceneChange(1, 5, 5)
           hero = world:addActor(1, LWStateEntity:create(), 5, 5) world:setHero(hero) hero:setSendToSever(true)
           hero:moveTo(10, 5))");
    frames(30);
    // Five steps from 5,5 to 10,5 go out in pairs, and the odd last one alone.
    EXPECT_EQ(receiveMove(2), "6,5 7,5");
    EXPECT_EQ(receiveMove(2), "8,5 9,5");
    EXPECT_EQ(receiveMove(1), "10,5");

    // Neither this move nor the one to 50,5 may reach the peer, because the next request it reads
    // must be that of the final move.
    run("world:setHookState(true) hero:moveTo(12, 5)");
    frames(15);
    run("world:setHookState(false) hero:moveTo(50, 5)");
    frames();
    run("hero:registerCancelPathHandler(function() note('cancel') end)");
    // The bodies end in a cell, low byte first: 1,1 in the first message and 30,20 in the second.
    // The hero must end up on 30,20. With cells 30 units wide that is 30 * 30 + 15 = 915 and 20 *
    // 30 + 15 = 615, the cell's centre.
    peer.send(frame(1, 0x80030005, "\0\0\0\0\1\0\1\0"s) + frame(2, 0x80030005, "\3\0\0\0\x1E\0\x14\0"s));
    EXPECT_EQ(awaitNotes(1), "cancel");
    frames(10);
    run("note(hero:getPositionX(), hero:getPositionY(), world:getCurViewPos().x) hero:moveTo(40, 20)");
    EXPECT_EQ(notes(), "915 615 915 cancel");
    frames();
    // One step is not yet a pair, so stopping has to send it by itself.
    run("hero:stopMove(true)");
    EXPECT_EQ(receiveMove(1), "31,20");
}

TEST_F(WorldClientThreaded, WorkersFindPathsWhileTheMapChanges) {
    // Removes the world that the fixture created, so the workers and the main thread compete to
    // create the next one. The script's old world variable is stale from here on and is fetched
    // again below.
    LWGameWorld::purgeGameWorld();
    // A path cell holds x in the upper 16 bits and y in the lower. Each must adjoin the one before
    // it, diagonals included; a path mixed from two maps would leave a gap. The workers go on
    // until the main thread has finished its changes, but find at least 100 paths each.
    run(R"(for _ = 1, 3 do HelperThread:sharedManager():getIdleChannelFromGroup("pathfinding"):pushCommand [[
        local world, found, sound = LWGameWorld:shareGameWorld(), 0, true
        while found < 100 or not LWPathUtil:fileExit(LWPathUtil:getWritableRoot() .. "done") do
            local path, x, y = vector_uint32_:new_local(), 1, 1
            world:isPathFound(x, y, 9, 9)
            if world:findIsolatedPath(path, x, y, 50, 30, 30000) == 1 then found = found + 1 end
            for i = 0, path:size() - 1 do
                local nextX, nextY = math.floor(path[i] / 65536), path[i] % 65536
                sound = sound and math.max(math.abs(nextX - x), math.abs(nextY - y)) == 1
                x, y = nextX, nextY
            end
        end
        MainThread:sharedManager():pushCommand(('note(%s)'):format(tostring(sound)))
    ]] end)");
    run(R"(
        world = LWGameWorld:shareGameWorld()
        for round = 1, 40 do
            load(round % 2 == 0 and "open" or "rooms")
            for i = 2, 20 do world:addNoStandingPoint(i, round % 20 + 2) world:removeNoStandingPoint(i - 5, round % 20 + 2) end
            world:updateMapZone()
            local path = vector_uint32_:new_local()
            world:savePath(world:findIsolatedPath(path, 1, 1, 50, 30, 30000), path, 1, 1, 50, 30)
            getDistance(1, 1, 30, 50)
        end
    )");
    writable().write("done", "");
    EXPECT_EQ(awaitNotes(3), "true true true");
}

TEST_F(WorldClientThreaded, NothingOfTheWorldOutlivesTheClient) {
    // Ends the fixture's client first, so the counts are taken after one complete run and leave
    // out whatever is created once and kept.
    shutDown();
    const auto alive = [] {
        return std::tuple(engine::Object::liveCount(), engine::Texture::liveCount(),
                          engine::ScriptHandler::liveCount());
    };
    const auto before = alive();
    launch();
    writeFigure(writable(), "red", kRed);
    run("SceneManager:sharedSceneMgr():switchScene(eGameScene)");
    ShownWorld::enterMap(writable(), generator::openMap(60, 60));
    // The tick handler refers to the hero that holds it, a cycle that reference counts alone do
    // not resolve. The end of the client has to break it.
    run(R"(
        local world, hero, player = LWGameWorld:shareGameWorld(), LWStateEntity:create(), LWActionPlayer:create()
        player:setResourcesFolder(LWPathUtil:getWritableRoot()) player:setName("red") player:setDelayLoad(true)
        hero:setPlayer(player) hero:registerTickHandler(0, function() hero:moveTo(20, 20) end)
        world:setHero(world:addActor(1, hero, 5, 5)) world:setViewPos(0, 0, hero, 2)
    )");
    frames(4);
    // Four bytes a pixel for 8 by 8 and 80 by 40 pixels, 13,056 in all. This proves that textures
    // were really loaded, without which the comparison at the end would show little.
    EXPECT_EQ(engine::TextureCache::shared().getTextureManager()->getTotalSize(), (8 * 8 + 80 * 40) * 4);
    shutDown();
    // Asks without creating: shareGameWorld() would make a new world here.
    EXPECT_FALSE(LWGameWorld::existingInstance());
    EXPECT_EQ(alive(), before);
}

}  // namespace
}  // namespace test
