#include <gtest/gtest.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"

namespace engine {
namespace {

struct Mortal : Object {
    ~Mortal() override {
        if (lastWords) lastWords();
    }
    bool init(bool succeeds) { return succeeds; }

    std::function<void()> lastWords;
};

TEST(Object, CreatedObjectsLastUntilThePoolIsDrainedUnlessHeld) {
    const WeakPtr<Mortal> loose = create<Mortal>(true);
    const RefPtr<Mortal> held = create<Mortal>(true);
    EXPECT_EQ(create<Mortal>(false), nullptr);
    EXPECT_TRUE(loose);

    AutoreleasePool::current().drain();
    EXPECT_FALSE(loose);
    EXPECT_EQ(held->retainCount(), 1);
}

TEST(Object, ADestructorMayRetainItsObjectAndAutoreleaseOthers) {
    const size_t before = Object::liveCount();
    auto* mortal = makeAutoreleased<Mortal>();
    mortal->lastWords = [mortal] {
        const RefPtr again(mortal);
        makeAutoreleased<Mortal>();
    };
    AutoreleasePool::current().drain();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(ObjectThreaded, EachThreadDrainsItsOwnPoolWhenItEnds) {
    const WeakPtr<Mortal> here = makeAutoreleased<Mortal>();
    WeakPtr<Mortal> there;
    std::thread([&] { there = makeAutoreleased<Mortal>(); }).join();
    EXPECT_FALSE(there);
    EXPECT_TRUE(here);
    AutoreleasePool::current().drain();
}

}  // namespace
}  // namespace engine
