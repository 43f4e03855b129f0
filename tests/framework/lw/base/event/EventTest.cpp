/*
 * Checks how named events reach their subscribers, what the two ways of firing return, and what
 * happens when the list changes in the middle of a call. Each subscriber adds its letter to a
 * shared string, so the string records who was called and in which order.
 */
#include <gtest/gtest.h>

#include "framework/lw/base/event/EventSet.h"
#include "framework/lw/base/event/Flag.h"

namespace {

static_assert(eng::Flag::GetFlagFromName("BOTTOM|RIGHT") == 10 && eng::Flag::GetFlagFromName("H_CENTER V_CENTER") == 5);

struct Subscriber : engine::Trackable {
    Subscriber(std::string& order, char name) : order_(order), name_(name) {}
    // The type is part of a slot's identity: one with another type does not count as equal when
    // unsubscribing.
    eng::SubscriberSlot slot(int type = 0) { return {&Subscriber::onEvent, this, type}; }
    bool onEvent(eng::EventArgs& args) {
        order_ += name_;
        return react(args);
    }

    std::function<bool(eng::EventArgs&)> react = [](eng::EventArgs&) { return true; };
    std::string& order_;
    char name_;
};

class NamedEvents : public testing::Test {
protected:
    NamedEvents() {
        for (Subscriber* subscriber : {&a, &b, &c}) events->SubscribeEvent("e", subscriber->slot());
    }

    // Declared before the subscribers, which hold references to it.
    std::string order;
    Subscriber a{order, 'a'}, b{order, 'b'}, c{order, 'c'};
    // Held by pointer so that a subscriber can destroy the set while it is firing.
    std::unique_ptr<eng::EventSet> events = std::make_unique<eng::EventSet>();
    eng::EventArgs args;
};

TEST_F(NamedEvents, FireFromLastToFirstAndReportTheAnswers) {
    EXPECT_FALSE(events->FireEvent("e", args));
    // Raises the handled count and answers false. FireEvent reports the count and goes on to a,
    // whereas FireMutualEvent reports the answer and stops at b.
    b.react = [](eng::EventArgs& fired) { return ++fired.handled == 0; };
    EXPECT_TRUE(events->FireEvent("e", args));
    EXPECT_FALSE(events->FireMutualEvent("e", args));
    EXPECT_EQ(order, "cbacbacb");

    EXPECT_TRUE(!events->FireEvent("unknown", args) && events->FireMutualEvent("unknown", args));
    EXPECT_EQ(events->GetEvent("unknown"), nullptr);
}

TEST_F(NamedEvents, UnsubscribingRemovesTheEarliestEqualSlot) {
    events->SubscribeEvent("e", a.slot());
    events->UnSubscribeEvent("e", a.slot());
    events->UnSubscribeEvent("e", b.slot(1));
    c.react = [&](eng::EventArgs&) { return events->UnSubscribeEvent("e", c.slot()); };
    events->FireEvent("e", args);
    events->FireEvent("e", args);
    // Removing the first a leaves b, c, a, called from the end as "acb". By then c has
    // unsubscribed itself, so the second round gives "ab".
    EXPECT_EQ(order, "acbab");
}

TEST_F(NamedEvents, SurviveDeadSubscribersAndTheirOwnDestruction) {
    // The subscriber dies at the end of this statement, so its slot is skipped when the event
    // fires.
    events->SubscribeEvent("e", Subscriber(order, 'x').slot());
    b.react = [&](eng::EventArgs&) { return (events = nullptr) == nullptr; };
    events->FireEvent("e", args);
    EXPECT_EQ(order, "cb");
}

}  // namespace
