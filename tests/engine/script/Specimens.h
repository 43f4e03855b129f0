/*
 * Small classes that give the script bridge inheritance, ownership and callbacks to handle.
 * Counted objects sit beside singly owned ones, and handlers are called both with and without the
 * object itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Geometry.h"
#include "engine/script/LuaStack.h"
#include "engine/script/ScriptHandler.h"

/// Classes of the shapes that the bridge has to cope with.
namespace specimens {

struct Named : virtual engine::Trackable {
    std::string name = "unnamed";
};

struct Plain : virtual engine::Trackable {
    static inline int live = 0;
    Plain() { ++live; }
    ~Plain() override { --live; }
    int visit(const engine::ScriptHandler& handler) { return handler() + value; }

    int value = 7;
};

struct Animal : engine::Object {
    // Runs before the members are destroyed, so the handler can still reach toy and companion, but
    // a Dog has already lost its Named part.
    ~Animal() override { onDestroy(this); }
    int visit(const engine::ScriptHandler& handler) { return handler(this) + legs; }
    void adopt(std::unique_ptr<Plain> plain) { toy = std::move(plain); }
    void check(bool condition) {
        // Keeps a reference until the call is left, by whichever way.
        const engine::RefPtr self(this);
        ENGINE_ASSERT_MSG(condition, "the check failed");
        ++checks;
    }

    int legs = 4;
    int checks = 0;
    engine::RefPtr<Animal> companion;
    std::unique_ptr<Plain> toy;
    engine::ScriptHandler onPoke;
    engine::ScriptHandler onDestroy;
};

// Named is the second base, so converting a Dog pointer to it changes the address.
struct Dog : Animal, Named {
    enum class Mood { Calm, Wild = 5 };
};

struct UnboundPuppy : Dog {};

struct Segment {
    engine::Point from;
    engine::Point to;
};

inline int doubledLegs(const Animal* animal) {
    return animal->legs * 2;
}

}  // namespace specimens

namespace bindings {
void openSpecimens(engine::LuaStack& stack);
}
