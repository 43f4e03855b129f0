/*
 * Checks the worker channels, each a thread that runs queued Lua commands, and the main thread's
 * own queue. Commands travel from the test's script to a channel, and answers come back as
 * commands for MainThread, which run with the frames. Where a test needs a channel to be busy, the
 * command waits for a gate file that the test creates later. The last tests cover the end of the
 * client: what still runs, what is interrupted and what is dropped.
 */
#include "app/worker/HelperThread.h"
#include "support/Client.h"

namespace test {
namespace {

class WorkersThreaded : public ClientTest {
protected:
    WorkersThreaded() {
        // ThreadInit.lua supplies these helpers to the workers. They cannot call note()
        // themselves, so answer() sends the main thread a command, with %q quoting the value so
        // that any text stays one string.
        launch({.base = {{"base/ThreadInit.lua", R"(
                    function answer(value) MainThread:sharedManager():pushCommand(('note(%q)'):format(tostring(value))) end
                    function waitAtGate()
                        while not LWPathUtil:fileExit(LWPathUtil:getWritableRoot() .. "gate") do end
                    end
                )"},
                         {"who.lua", "answer(g_curLWThreadCh:getName() .. '/' .. g_curLWThreadCh:getGroupName())"},
                         {"done.lua", "answer(done)"}}});
        run("helper, main = HelperThread:sharedManager(), MainThread:sharedManager() dzpk = helper:getChannel('dzpk')");
    }

    void openGate() { writable().write("gate", ""); }
};

TEST_F(WorkersThreaded, EachKindHasItsGroups) {
    run("helper:openChannel(77, 'plain') helper:dofile('who.lua')");
    EXPECT_EQ(awaitNotes(5), "dzpk/ plain/ /pathfinding /pathfinding /pathfinding");

    // Probes one global from each set of bindings. A plain channel has only the LW set, dzpk adds
    // the utilities and the pathfinding channels add the request class.
    const std::pair<std::string, std::string> cases[] = {{"dzpk", "LW:util"},
                                                         {"helper:getChannel('plain')", "LW:"},
                                                         {"helper:getIdleChannelFromGroup('pathfinding')", "LW:RPG"}};
    for (const auto& [channel, groups] : cases) {
        run(channel + R"(:pushCommand [[
            answer((LWPathUtil and "LW:") .. (CCGUIUtil and "util" or "") .. (CCLuaHttpRequest and "RPG" or "")) ]])");
        EXPECT_EQ(awaitNotes(1), groups);
    }
}

TEST_F(WorkersThreaded, AGroupHandsOutIdleChannelsOnly) {
    // The group already exists with three channels. Asking for five must not enlarge it, or the
    // fourth request below would find an idle one.
    HelperThread::sharedManager()->openChannelGroup(TCT_DEFAULT, "pathfinding", 5);
    run("for _ = 1, 3 do helper:getIdleChannelFromGroup('pathfinding'):pushCommand('waitAtGate() answer(1)') end");
    EXPECT_FALSE(truth("helper:getIdleChannelFromGroup('pathfinding')"));
    openGate();
    EXPECT_EQ(awaitNotes(3), "1 1 1");
    EXPECT_TRUE(framesUntil("helper:getIdleChannelFromGroup('pathfinding')"));
}

TEST_F(WorkersThreaded, CommandsQueuedBeforeTheCloseAllRun) {
    // The name is reused immediately after each close, and no command may be lost on the way: 20
    // rounds of 3 commands make 60 answers.
    run(R"(for _ = 1, 20 do
        local channel = helper:openChannel(TCT_DEFAULT, "brief")
        for _ = 1, 3 do channel:pushCommand('answer(1)') end
        helper:closeChannel("brief")
    end)");
    EXPECT_TRUE(framesUntil("#noted == 60"));

    run("dzpk:pushCommand('waitAtGate()') dzpk:pushCommand('error()') dzpk:pushCommand('answer(2)')");
    // The gate opens only after this returns, so a close that waited for the busy channel would
    // never come back. The failing command in the queue must not keep the one after it from
    // running.
    run("noted = {} helper:closeAllChannel() note(helper:getChannel('dzpk'))");
    openGate();
    EXPECT_EQ(awaitNotes(2), "nil 2");
}

TEST_F(WorkersThreaded, DofileWaitsForABusyChannelButNotForItself) {
    // The channel's call to its own dofile runs at once, while done is still 3000000; waiting for
    // itself would hang. The call from the main thread waits for both queued commands and
    // therefore sees "all".
    run(R"(
        dzpk:pushCommand([[for i = 1, 3e6 do done = i end g_curLWThreadCh:dofile('done.lua')]])
        dzpk:pushCommand("done = 'all'")
        dzpk:dofile("done.lua")
        dzpk:dofile("missing.lua")
    )");
    EXPECT_EQ(awaitNotes(2), "3000000 all");
    EXPECT_TRUE(logged.contains("thread channel dofile error :missing.lua."));
}

TEST_F(WorkersThreaded, TheMainQueueWaitsWhileSuspendedOrStopped) {
    for (const auto& [halt, goOn] : {std::pair{"main:suspend()", "main:resume()"}, {"main:stop()", "main:start()"}}) {
        run(halt);
        // The command that notes 1 pushes another one while the queue is being worked off. It
        // joins at the back, so 2 comes before 3.
        run("main:pushCommand([[note(1) main:pushCommand('note(3)')]]) main:pushCommand('note(2)')");
        frames(2);
        EXPECT_EQ(notes(), "");
        run(goOn);
        frames();
        EXPECT_EQ(notes(), "1 2 3");
    }
}

TEST_F(WorkersThreaded, TheClientEndsOnlyAfterItsWorkers) {
    // Every command reads a script from lw_base, so the package has to stay open until the last of
    // the 200 has run.
    run("for _ = 1, 200 do dzpk:pushCommand([[g_curLWThreadCh:dofile('who.lua') print('open', "
        "zpk_isopen('lw_base'))]]) end");
    shutDown();
    EXPECT_EQ(logged.count("[LUA-print] open\ttrue"), 200u);
}

TEST_F(WorkersThreaded, TheEndInterruptsWhatStillRunsAfterAMoment) {
    // The 0.2 second loop and the command queued behind it are given time to finish. The endless
    // loop catches errors with pcall, so a single error raised inside would not end it; the
    // interruption has to get past that.
    run(R"(dzpk:pushCommand([[local start = os.clock() while os.clock() - start < 0.2 do end print("slow")]])
           dzpk:pushCommand([[print("queued")]])
           local searcher = helper:getIdleChannelFromGroup("pathfinding")
           searcher:pushCommand([[answer("looping") while true do pcall(function() while true do end end) end]])
           searcher:pushCommand([[print("after the loop")]]))");
    EXPECT_EQ(awaitNotes(1), "looping");
    shutDown();
    EXPECT_TRUE(logged.contains("[LUA-print] slow") && logged.contains("[LUA-print] queued"));
    EXPECT_TRUE(logged.contains("the script is interrupted: the process is ending"));
    EXPECT_FALSE(logged.contains("after the loop"));
}

TEST_F(WorkersThreaded, ACommandThatPushesItselfDoesNotHoldUpTheEnd) {
    // Each run queues the next, so waiting for an empty queue would never end. Once the channel is
    // ending, the push is refused and logged.
    run("dzpk:pushCommand([[function poll() g_curLWThreadCh:pushCommand('poll()') end poll()]])");
    shutDown();
    EXPECT_TRUE(logged.contains("thread channel dzpk has ended: a command is dropped"));
}

}  // namespace
}  // namespace test
