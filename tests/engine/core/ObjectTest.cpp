/*
 * Checks how long objects live when autorelease pools, RefPtr and WeakPtr share them. A weak
 * pointer or the count of live objects shows whether an object is gone. The threaded cases cover
 * the pool of each thread and the weak pointers that several threads ask for at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"

namespace engine {
namespace {

// Runs lastWords while the object is being destroyed. The argument of init decides whether create
// returns an object or null.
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
    // The lambda holds a plain pointer, since a RefPtr would keep the object alive for good.
    // Releasing `again` must not destroy the object a second time, and the one autoreleased here
    // must go in the same drain.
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

TEST(ObjectThreaded, ThreadsRacingForAnObjectsWeakPointersShareWhatTellsOfItsEnd) {
    constexpr int kThreads = 4;
    constexpr int kObjects = 3000;
    std::vector<RefPtr<Mortal>> objects;
    for (int each = 0; each < kObjects; ++each) objects.push_back(makeRef<Mortal>());
    // All threads go through the objects in the same order, so that they ask for each one's first weak pointer at once.
    std::vector<std::vector<WeakPtr<Mortal>>> kept(kThreads);
    std::vector<std::thread> threads;
    for (auto& mine : kept) {
        threads.emplace_back([&objects, &mine] {
            for (int each = 0; each < kObjects; ++each) {
                const WeakPtr<Mortal> passing(objects[each].get());
                // Two of three pointers are dropped at once, so weak pointers also go away while
                // other threads ask for theirs. Each thread fills its own vector, which needs no
                // lock.
                if (each % 3 == 0) mine.push_back(passing);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Pointers made after the race must learn of the end as well as those kept from it.
    const std::vector<WeakPtr<Mortal>> later(objects.begin(), objects.end());
    objects.clear();
    for (const auto& mine : kept) {
        EXPECT_TRUE(std::ranges::none_of(mine, [](const WeakPtr<Mortal>& weak) { return weak.get() != nullptr; }));
    }
    EXPECT_TRUE(std::ranges::none_of(later, [](const WeakPtr<Mortal>& weak) { return weak.get() != nullptr; }));
}

}  // namespace
}  // namespace engine
