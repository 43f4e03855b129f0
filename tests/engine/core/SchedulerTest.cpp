/*
 * Drives a scheduler by hand and reads the order of its callbacks from the letters they add to a
 * string. A pass runs updates by priority, then timers, then posted work. Further cases change the
 * schedule, or drop an owner, from inside a callback and post work from another thread. The last
 * test asks the same of NotificationCenter, whose observers change during a delivery.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/NotificationCenter.h"

namespace engine {
namespace {

class SchedulerTest : public testing::Test {
protected:
    Scheduler::Callback note(char letter) {
        return [this, letter](float) { calls += letter; };
    }
    // Clears the letters first, so the result holds this pass alone.
    std::string pass(float seconds = 0.033333f) {
        calls.clear();
        scheduler.update(seconds);
        return calls;
    }

    Scheduler scheduler;
    Trackable a, b, c;
    std::string calls;
};

TEST_F(SchedulerTest, RunsUpdatesByPriorityThenTimersThenPostedWork) {
    scheduler.post([this] { calls += 'p'; });
    scheduler.scheduleTimer(&a, "timer", note('t'));
    scheduler.scheduleUpdate(&a, 0, note('a'));
    scheduler.scheduleUpdate(&b, 0, note('b'));
    scheduler.scheduleUpdate(&c, INT_MIN, note('c'));
    // Posted first, 'p' still comes last, and it does not return in later passes. 'a' and 'b' have
    // equal priority and keep the order in which they were scheduled. Pausing an owner silences
    // both its update and its timer.
    EXPECT_EQ(pass(), "cabtp");

    scheduler.pause(&a);
    EXPECT_EQ(pass(), "cb");
    scheduler.resume(&a);
    EXPECT_EQ(pass(), "cabt");
}

TEST_F(SchedulerTest, TimersHonourDelayIntervalAndCount) {
    scheduler.scheduleTimer(&a, "timer", note('t'), {.interval = 0.1f, .calls = 3, .delay = 0.3f});
    std::vector<int> frames;
    for (int frame = 1; frame <= 30; ++frame) {
        if (!pass().empty()) frames.push_back(frame);
    }
    // Nine frames make 0.299997 seconds, a hair short of the delay, and still count as due. The
    // interval of 0.1 then takes three frames each time, and the timer is gone after its third
    // call.
    EXPECT_EQ(frames, (std::vector{9, 12, 15}));
    EXPECT_FALSE(scheduler.hasTimer(&a, "timer"));
}

TEST_F(SchedulerTest, ACallbackMayChangeEverything) {
    scheduler.scheduleUpdate(&a, 0, [this](float) {
        // Clearing removes the callback that is running, yet it must finish with its captures
        // intact. The other update is dropped from this pass, and what is scheduled here waits for
        // the next.
        scheduler.clear();
        scheduler.scheduleUpdate(&c, -1, note('c'));
        scheduler.scheduleTimer(&c, "timer", note('t'));
        calls += 'a';
    });
    scheduler.scheduleUpdate(&b, 0, note('b'));
    EXPECT_EQ(pass(), "a");
    EXPECT_EQ(pass(), "ct");
}

TEST_F(SchedulerTest, AnOwnerOutlivesItsCallAndTakesItsCallbacksWithIt) {
    RefPtr<Object> owner = makeRef<Object>();
    const WeakPtr<Object> watched = owner.get();
    scheduler.scheduleTimer(owner, "timer", note('t'));
    scheduler.scheduleUpdate(owner, 0, [&](float) {
        // Drops the last reference outside the scheduler, which must hold the owner until this
        // call returns. The timer of the same owner no longer runs in this pass.
        owner = nullptr;
        calls += watched ? "alive" : "gone";
    });
    EXPECT_EQ(pass(), "alive");
    EXPECT_FALSE(watched);
    EXPECT_EQ(pass(), "");
}

TEST(SchedulerThreaded, WorkFromOtherThreadsKeepsItsOrder) {
    Scheduler scheduler;
    scheduler.adoptThread();
    std::vector<int> seen;
    std::thread other([&] {
        for (int i = 0; i < 1000; ++i) scheduler.runOnOwnThread([&seen, i] { seen.push_back(i); });
    });
    while (seen.size() < 500) scheduler.update(0);
    other.join();
    // A call from the scheduler's own thread first runs what is still waiting, then its own work,
    // without another update. That is why all 1001 numbers are there. `seen` needs no lock,
    // because only this thread writes to it.
    scheduler.runOnOwnThread([&seen] { seen.push_back(1000); });
    EXPECT_EQ(seen.size(), 1001u);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
}

TEST(NotificationCenter, ObserversMayComeAndGoDuringADelivery) {
    NotificationCenter center;
    Trackable first, second, third;
    std::string calls;
    center.addObserver(&first, "news", [&](Object*) {
        center.removeAllObservers(&first);
        center.removeObserver(&second, "news");
        center.addObserver(&third, "news", [&](Object*) { calls += '3'; });
        calls += '1';
    });
    center.addObserver(&second, "news", [&](Object*) { calls += '2'; });
    center.addObserver(&second, "other", [&](Object*) { calls += 'o'; });
    center.post("news");
    center.post("news");
    // The first post reaches only the first observer, which removes itself and the second. The
    // third, added during that delivery, hears the second post alone; otherwise the text would be
    // "133".
    EXPECT_EQ(calls, "13");
}

}  // namespace
}  // namespace engine
