/*
 * Checks the script event system: the order of delivery, delayed and one-time events, and handlers
 * that change the system while it delivers. The fixture defines script helpers that post a number
 * and note it with a listener's letter, so "a1" means that listener a got the value 1. Posting
 * only queues an event; the notes appear once frames have run.
 */
#include "framework/lw/base/event/LWEventHandlerRegister.h"
#include "framework/lw/base/event/LWEventSystem.h"
#include "support/Client.h"

namespace test {
namespace {

class EventSystem : public ClientTest {
protected:
    EventSystem() {
        launch();
        run(R"(
            events = LWEventSystem:sharedSystem()
            function post(id, value)
                local parameter = LWEventParameter:create()
                parameter:setInt("value", value)
                events:post(id, parameter)
                return parameter
            end
            function noting(word)
                return function(_, parameter) note(word .. tolua.cast(parameter, "LWEventParameter"):getInt("value")) end
            end
        )");
    }

    std::string nextFrame(std::string_view chunk = "") {
        run(chunk);
        frames();
        return notes();
    }
};

TEST_F(EventSystem, DeliversEachPostToEachListenerInOrder) {
    // Two listeners of event 1 share a name on purpose, for the removal further down.
    run("events:reg(1, 'same', noting('a')) events:reg(1, 'same', noting('b')) events:reg(2, '', noting('c'))");
    LWEventSystem::sharedSystem()->registerEvent(
        2, [](LWEvent* event, LWEventParameter*) { lua().callGlobal("note", event->getId()); });
    // Events of one id are delivered together: both posts of event 1 come before event 2, though
    // that was posted between them. For event 2 the native listener goes before the script's,
    // though it registered later.
    EXPECT_EQ(nextFrame("kept = post(1, 1) post(2, 2) post(1, 3) unheard = post(3, 4)"), "a1 b1 a3 b3 2 c2");
    // A parameter is released after its delivery, but one posted to an id without listeners stays
    // with the script.
    EXPECT_TRUE(truth("tolua.isnull(kept) and unheard:getInt('value') == 4"));
    // Removing by name takes only the first match, so b remains.
    EXPECT_EQ(nextFrame("events:unreg(1, 'same') post(1, 5)"), "b5");
    // The inner post has already given the parameter away, so the outer one may not pass it on.
    EXPECT_TRUE(fails("events:post(1, post(1, 6))", "does not own"));
}

TEST_F(EventSystem, DelayedEventsTakeAFrameEach) {
    // Events 1 and 2 are delayed and 3 is not. The first delayed event still goes out at once,
    // along with 3.
    run("for id = 1, 3 do events:reg(id, '', noting('e')) events:delay(id, id < 3) post(id, id) end");
    EXPECT_EQ(nextFrame(), "e1 e3");
    engine::Clock::advanceSeconds(0.016);
    // One short frame is not enough to release the second delayed event.
    engine::Director::shared().mainLoop();
    EXPECT_EQ(notes(), "");
    EXPECT_EQ(nextFrame(), "e2");
}

TEST_F(EventSystem, OnceHoldsUntilTheEventIsNamedAgain) {
    EXPECT_EQ(nextFrame("events:regOnce(1, noting('a')) post(1, 1)"), "a1");
    EXPECT_EQ(nextFrame("post(1, 2)"), "");
    // The warning goes to standard output; its 1a is 26 in hexadecimal.
    testing::internal::CaptureStdout();
    run("events:regOnce(26, noting('a')) events:reg(26, '', noting('b'))");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "warning:event 1a has multiple destroy type!\n");
    EXPECT_EQ(nextFrame("post(26, 1)"), "a1 b1");
    // The later plain registration lifts the one-time rule for the whole event, so a hears the
    // second post too.
    EXPECT_EQ(nextFrame("post(26, 2)"), "a2 b2");
}

TEST_F(EventSystem, AHandlerMayDoAnythingDuringADelivery) {
    // Pairs what the first listener does in the middle of a delivery with what the others note.
    // Removing the second listener, for instance, silences it even for the event being delivered.
    const std::pair<std::string, std::string> cases[] = {
        {"post(1, 3) post(2, 4)", "b1 b2 b3 c4"},
        {"events:unreg(1, 'first')", "b1 b2"},
        {"events:unreg(1, 'second')", ""},
        {"events:clear(1)", ""},
        {"client:restart() events:reg(1, '', noting('new')) post(1, 5)", "new5"}};
    for (const auto& [deed, expected] : cases) {
        // The restart drops the listeners of the previous case. The deed replaces itself with an
        // empty function before it acts, so it happens once although two events arrive.
        run("client:restart() function deed() deed = function() end " + deed + " end");
        EXPECT_EQ(nextFrame(R"(
            events:reg(1, "first", function() deed() end)
            events:reg(1, "second", noting("b"))
            events:reg(2, "", noting("c"))
            one, two = post(1, 1), post(1, 2)
        )"),
                  expected)
            << deed;
        // Parameters are released even when the deed cleared the event they were waiting for.
        EXPECT_TRUE(truth("tolua.isnull(one) and tolua.isnull(two)")) << deed;
    }
}

TEST(EventHandlerRegister, InitialisesEachHandlerOnceAndReleasesIt) {
    struct Handler : LWEventHandler {
        void init() override { ++inits; }
        int inits = 0;
    };
    const LogCapture logged;
    LWEventHandlerRegister handlers;
    const auto handler = engine::makeRef<Handler>();
    EXPECT_TRUE(handlers.registerEventHandler(handler));
    EXPECT_FALSE(handlers.registerEventHandler(handler));
    EXPECT_EQ(handler->inits, 1);
    handlers.clearEventHandler();
    // Only the test's own reference is left, so the register has let go of its one.
    EXPECT_EQ(handler->retainCount(), 1);
}

}  // namespace
}  // namespace test
