/*
 * Runs Lua chunks against bound specimen classes and checks both what the script sees and what
 * happens to the native objects. The fixture opens the bindings in a Lua state and publishes one
 * native dog under a global name, so a test can change it from either side. Retain counts and live
 * counts show who owns an object after a call, a collection or the closing of the state. The last
 * tests make Lua stacks of their own to check error reports, script loading, require and calls
 * from a second thread.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/script/Specimens.h"
#include "support/LogCapture.h"
#include "support/LuaFixture.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using namespace specimens;

// The test holds the one counted reference to the dog. The script's global adds none, which is why
// tests expect a retain count of 1 while the script can still reach it.
class Bridge : public testing::Test, public test::LuaFixture {
protected:
    Bridge() {
        bindings::openSpecimens(lua());
        set("dog", dog_);
    }

    // One full collection is not enough: a value with a finalizer is freed in a later cycle than
    // the one that finalizes it, and what it refers to may go later still.
    void collect() { run("for _ = 1, 4 do collectgarbage() end"); }

    RefPtr<Dog> dog_ = makeRef<Dog>();
};

TEST_F(Bridge, ConvertsArgumentsAndResults) {
    // Fractions are cut off, so -2.9 gives -2, and NaN gives 0. Whole numbers wrap at the type's
    // width, so byte 200 is 200 - 256 = -56, but 1e30 stops at the largest int32. A class called
    // with a colon, as in Echo:int32, does not count as an argument. The dog's 'end' needs
    // brackets because it is a Lua keyword.
    const std::pair<const char*, const char*> cases[] = {
        {"Echo.int32(-2.9)", "-2"},
        {"Echo.int32(0xFFFFFFFF)", "-1"},
        {"Echo.int32(1e30)", "2147483647"},
        {"Echo.int32(0/0)", "0"},
        {"Echo:int32('12')", "12"},
        {"Echo.uint32(-1)", "4294967295"},
        {"Echo.uint32(2^32 + 5)", "5"},
        {"Echo.int64(-2^53) == -2^53", "true"},
        {"Echo.byte(200)", "-56"},
        {"Echo.single(1e300)", "inf"},
        {"Echo.mood(Dog.kWild)", "5"},
        {"#Echo.text('a\\0b')", "3"},
        {"Echo.nullable(nil)", "nil"},
        {"Echo.x() + Echo.x(Point(1, 0)) + Echo.x(nil, 10)", "38"},
        {"Echo.kind(1) .. Echo.kind(1.5) .. Echo.kind('1') .. Echo.kind(nil, true)", "intdoubletextanimal"},
        {"table.concat({select(2, Echo.divide(9, nil, 'hi'))}, ' ')", "4 hi!"},
        {"Echo.reversed({dog, Dog:puppy()})[2] == dog", "true"},
        {"dog['end'](dog)", "8"},
        {"-(Point(1, 2) + Point:new(3, 4)) * 2", "Point(-8, -12)"},
        {"Rect(Point(1, 2), Size(3, 4)) == Rect(1, 2, 3, 4)", "true"},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(text(expression), expected) << expression;
}

TEST_F(Bridge, MisuseIsAnErrorThatNamesTheFunction) {
    // The first case spells out the message from its chunk position on; the others give a telling
    // part. Self is not counted among the arguments, so the nil in Rect():containsPoint(nil) is
    // #1.
    const std::pair<const char*, const char*> cases[] = {
        {"Echo.int32('x')", "chunk:1: error in function 'Echo.int32': argument #1 is string; number expected"},
        {"Echo.int32(1, 2)", "argument #2 is number; no value expected"},
        {"Echo.text(nil)", "'Echo.text': argument #1 is nil"},
        {"Echo.kind(dog)", "argument #2 is missing; boolean expected"},
        {"Echo.reversed({dog, 5})", "argument #1 holds number; Animal expected"},
        {"Rect():containsPoint(nil)", "argument #1 is nil; Point expected"},
        {"Rect():containsPoint(Size())", "is Size; Point expected"},
        {"dog.poke()", "'Animal.poke': self is missing"},
        {"dog.poke(io.stdout)", "self is userdata; Animal expected"},
        {"dog.poke(Plain())", "self is Plain"},
        {"dog.onPoke = 5", "function expected"},
        {"Plain().value = 1", "'Plain.value' is read-only"},
        {"Animal()", "no constructor"},
        {"dog:release()", "'Object.release': the script holds no reference"},
        {"dog:delete()", "holds no reference"},
        {"local p = Point(); p:delete(); return p.x", "a destroyed Point"},
        {"return Numbers()[3]", "'Numbers.__geti'"},
        {"Numbers():resize(-1)", "'Numbers.resize'"},
        {"Echo.refuse()", "'Echo.refuse': not today"},
        {"tolua.cast(dog, 'Cat')", "no class 'Cat'"},
    };
    for (const auto& [chunk, message] : cases) EXPECT_TRUE(fails(chunk, message));
}

TEST_F(Bridge, AFailedAssertionIsRaisedAfterTheNativeCodeHasFinished) {
    EXPECT_TRUE(fails("dog:check(false)", "ASSERT FAILED ON LUA EXECUTE: the check failed"));
    // The check was counted although it failed, and the retain count below shows that the error
    // left no extra reference behind.
    EXPECT_EQ(dog_->checks, 1);
    EXPECT_EQ(dog_->retainCount(), 1);
}

TEST_F(Bridge, ObjectsKeepTheirIdentityAndTheirMostDerivedClass) {
    dog_->name = "Rex";
    // The dog comes back through its Named side and must still be the same Lua value, or fields
    // and table keys set through one would be missed through the other.
    EXPECT_TRUE(truth("rawequal(Dog:asNamed(dog), dog)"));
    EXPECT_EQ(text("dog.name"), "Rex");
    EXPECT_EQ(text("tolua.type(Dog:puppy())"), "Dog");
    EXPECT_TRUE(truth("getmetatable(Dog) == Animal and rawget(getmetatable(Animal), 'retain')"));
    // Class tables are chained through their metatables, so a function added to Object is found
    // from a dog.
    run("function Object:greet() return 'hello ' .. self.name end");
    EXPECT_EQ(text("dog:greet()"), "hello Rex");
    EXPECT_TRUE(truth("tolua.cast(dog, 'Named') == dog and tolua.cast(dog, 'Plain') == nil"));
}

TEST_F(Bridge, LookUpsInCompiledLoopsFollowWhatScriptsChange) {
    // Each loop turns often enough to be compiled before a change that it must then see.
    dog_->name = "Rex";
    run("function walks(animal) local total = 0; for _ = 1, 500 do total = total + animal:walk(6, 3) end; return total "
        "end\n"
        "function names(animal) local last; for _ = 1, 500 do last = animal.name end; return last end\n"
        "other = Dog()");
    // Each change, then what the compiled loops give after it, for the dog and for another dog.
    const std::pair<const char*, const char*> steps[] = {
        {"", "1000 1000 Rex"},
        {"function Animal:walk() return 1 end", "500 500 Rex"},
        {"function Dog:walk() return 3 end", "1500 1500 Rex"},
        {"dog.walk = function() return 0 end; dog.name = 'Max'", "0 1500 Max"},
    };
    for (const auto& [change, expected] : steps) {
        run(change);
        EXPECT_EQ(text("walks(dog) .. ' ' .. walks(other) .. ' ' .. names(dog)"), expected) << change;
    }
    EXPECT_EQ(dog_->name, "Max");
}

TEST_F(Bridge, ValuesAreCopiedButTheirPartsAndReferencesAreNot) {
    // Assigning the point copies it, so it keeps x = 1 when the segment's own point is set to 5.
    // The list is passed by reference, so the 9 appended natively shows in the script.
    run("segment, numbers, point = Segment(), Numbers(), Point(1, 1)"
        "segment.from = point; segment.from.x = 5; Echo.append(numbers)"
        "part = segment.from; segment = nil");
    // The segment has no name left in the script, but the part taken from it must still read 5
    // after collection.
    collect();
    EXPECT_EQ(text("point.x .. part.x .. numbers[0]"), "159");
}

TEST_F(Bridge, ScriptFieldsLastAsLongAsTheObject) {
    // The note refers back to the dog, a cycle that must not keep it alive. The weak table shows
    // whether the note still exists without holding it.
    run("watch = setmetatable({}, {__mode = 'v'})"
        "dog.note = {dog}; watch.note = dog.note;"
        "local made = Dog(); made.tag = 'kept'; dog.companion = made; dog = nil");
    collect();
    set("dog", dog_);
    EXPECT_TRUE(truth("watch.note[1] == dog and dog.note and dog.companion.tag == 'kept'"));

    const WeakPtr<Animal> companion = dog_->companion.get();
    // Dropping the native reference destroys the dog though the script still names it. The name
    // must then read as null, and a call through it must raise an error.
    dog_ = nullptr;
    EXPECT_TRUE(truth("tolua.isnull(dog)"));
    EXPECT_TRUE(fails("dog:poke()", "'Animal.poke': self is a destroyed Dog"));
    run("dog = nil");
    collect();
    EXPECT_TRUE(truth("watch.note == nil"));
    EXPECT_FALSE(companion);
}

TEST_F(Bridge, ClosingGivesBackWhatScriptsTook) {
    const size_t objects = Object::liveCount();
    // Two retains and one release leave the script holding one reference, so the count is 2 with
    // the test's own. The objects made with new are never given back by the script; closing must
    // do it.
    run("dog:retain(); dog:retain(); dog:release(); Dog:new(); kept = Dog(); Plain:new()");
    EXPECT_EQ(number("dog:retainCount()"), 2);
    LuaEngine::close();
    EXPECT_EQ(dog_->retainCount(), 1);
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_EQ(Plain::live, 0);
}

TEST_F(Bridge, PlainObjectsHaveOneOwner) {
    // The first Plain is deleted, the second is collected, and the third passes to the dog, so one
    // is left.
    run("Plain:new():delete(); Plain(); dog:adopt(Plain())");
    collect();
    EXPECT_EQ(Plain::live, 1);
    EXPECT_TRUE(fails("dog.toy:delete()", "does not own"));
    EXPECT_TRUE(fails("Dog():adopt(dog.toy)", "does not own"));
    // A Plain has no count to keep it alive through a call, so deleting it from inside its own
    // visit is refused.
    EXPECT_TRUE(fails("local p = Plain:new(); p:visit(function() p:delete() end)", "in use"));
    EXPECT_EQ(number("dog.toy.value"), 7);
}

TEST_F(Bridge, AnObjectOutlivesTheCallInWhichItIsReleased) {
    // Unlike a Plain, a counted object may be deleted during its own call. It stays alive until
    // the call ends and is null to the script after that.
    run("made = Dog:new(); legs = made:visit(function(self) self:delete(); alive = not tolua.isnull(self) end)");
    EXPECT_TRUE(truth("alive and legs == 4 and tolua.isnull(made)"));
}

TEST_F(Bridge, AMethodOfPlainNumbersIsCalledAsAnyOther) {
    run("walked = {}; dog.onPoke = function(self, metres, how) walked[#walked + 1] = how .. metres end");
    // The results run together: 6 / 2 = 3, then 1.5 from numeric strings, inf as 1e300 does not
    // fit a float, and 2 with a bare pointer as self.
    EXPECT_EQ(text("dog:walk(6, 2) .. dog:walk('6', '4') .. dog:walk(1e300, 1) .. Dog.walk(Echo.pointer(dog), 8, 4)"),
              "31.5inf2");
    EXPECT_EQ(text("table.concat(walked, ' ')"), "walk6 walk6 walkinf walk8");
    const std::pair<const char*, const char*> cases[] = {
        {"dog:walk(6)", "chunk:1: error in function 'Animal.walk': argument #2 is missing; number expected"},
        {"dog:walk(6, 2, 1)", "'Animal.walk': argument #3 is number; no value expected"},
        {"dog:walk(nil, 2)", "'Animal.walk': argument #1 is nil"},
        {"dog.walk(nil, 6, 2)", "'Animal.walk': self is nil"},
        {"dog.walk(Plain(), 6, 2)", "'Animal.walk': self is Plain"},
        {"local d = Dog:new(); d:delete(); d:walk(6, 2)", "'Animal.walk': self is a destroyed Dog"},
    };
    for (const auto& [chunk, message] : cases) EXPECT_TRUE(fails(chunk, message)) << chunk;
    // The handler deletes the object in the middle of walk, which must still find it alive until
    // it returns.
    run("made = Dog:new(); made.onPoke = function(self) self:delete(); alive = not tolua.isnull(self) end;"
        "made:walk(1, 1)");
    EXPECT_TRUE(truth("alive and tolua.isnull(made)"));
}

TEST_F(Bridge, AnObjectInItsDestructorCannotBeKept) {
    // The handler runs while the dog is being destroyed. Storing self then would leave the
    // companion referring to an object that is about to go, so the assignment is refused.
    EXPECT_TRUE(fails("local d = Dog:new(); d.onDestroy = function(self) dog.companion = self end; d:delete()",
                      "not being destroyed"));
    EXPECT_FALSE(dog_->companion);
}

TEST_F(Bridge, AnObjectInItsDestructorIsOnlyWhatIsLeftOfIt) {
    // By the time the handler runs, the Named part of the dog has gone: it was seen as one before.
    EXPECT_TRUE(
        fails("local d = Dog:new(); d.onDestroy = function(self) return self.name end; dog.companion = d;"
              "d:release(); d.name = 'rex'; dog.companion = nil",
              "self is Dog; Named expected"));
}

TEST_F(Bridge, LentAndLightObjectsEndSafely) {
    run("function keep(object) kept = object; return Plain.visit(object, nil) end");
    auto plain = std::make_unique<Plain>();
    // A lent object is the script's for the length of the call. The kept value counts as destroyed
    // afterwards, though the native object is still there.
    EXPECT_EQ(lua().callGlobal("keep", Lent(*plain)), 7);
    EXPECT_TRUE(fails("kept:visit(nil)", "a destroyed Plain"));

    // A light pointer carries no class, so the script casts it first. The cast works while the
    // Plain lives and gives nil once it has gone.
    EXPECT_EQ(lua().callGlobal("keep", AsLightUserdata{plain.get()}), 7);
    EXPECT_EQ(number("tolua.cast(kept, 'Plain').value"), 7);
    EXPECT_TRUE(truth("tolua.cast(Echo.pointer(dog), 'Dog') == dog"));
    plain.reset();
    EXPECT_TRUE(truth("tolua.cast(kept, 'Plain') == nil"));
    EXPECT_TRUE(fails("Plain.visit(kept, nil)", "Plain expected"));
}

TEST_F(Bridge, HandlersPassArgumentsAndGiveResults) {
    run("function poked(self, number, text) return self == dog and text == 'text' and number * 3 end "
        "dog.onPoke = poked; dog.onDestroy = poked");
    // Called from a coroutine, so the handler must also work when the main Lua thread is not the
    // running one.
    EXPECT_EQ(number("coroutine.wrap(function() return dog:poke() end)()"), 4);
    // Handlers compare by the function they call, while each keeps an id of its own.
    EXPECT_EQ(dog_->onPoke, dog_->onDestroy);
    EXPECT_NE(dog_->onPoke.id(), dog_->onDestroy.id());
    // Assigning 0 clears a handler, as nil does.
    run("dog.onDestroy = 0; dog.onPoke = function() error('oops') end");
    EXPECT_FALSE(dog_->onDestroy);
    EXPECT_TRUE(fails("result = dog:poke()", "oops"));
    // The failing handler does not cut the chunk short: the error is reported, yet the assignment
    // finishes with the failure value.
    EXPECT_EQ(number("result"), ScriptHandler::kFailed);
}

TEST_F(Bridge, AHandlerMayDropItselfAndOutliveItsState) {
    const size_t handlers = ScriptHandler::liveCount();
    // The handler drops itself and collects garbage before it reads n, so the function must be
    // held for as long as it runs. The weak key shows that it can be collected afterwards.
    run("watch = setmetatable({}, {__mode = 'k'}); local n = 3;"
        "dog.onPoke = function() dog.onPoke = nil; collectgarbage(); return n end; watch[dog.onPoke] = true");
    EXPECT_EQ(dog_->onPoke(), 3);
    EXPECT_EQ(ScriptHandler::liveCount(), handlers);
    collect();
    EXPECT_TRUE(truth("next(watch) == nil"));

    run("dog.onPoke = function() return 1 end");
    LuaEngine::close();
    // The handler object outlives the state it came from; calling it then gives 0 and runs no
    // script.
    EXPECT_EQ(dog_->onPoke(), 0);
}

TEST_F(Bridge, TheStateMayBeClosedFromInsideACall) {
    // The chunk goes on after the engine is closed, so check still runs, and the retain taken by
    // the script is given back.
    EXPECT_EQ(lua().executeString("dog:retain(); Echo.closeEngine(); dog:check(true)"), 0);
    EXPECT_EQ(LuaEngine::existing(), nullptr);
    EXPECT_EQ(dog_->checks, 1);
    EXPECT_EQ(dog_->retainCount(), 1);
}

TEST_F(Bridge, EndlessRecursionThroughNativeCodeIsCutShort) {
    test::LogCapture log;
    // Each turn passes through native code as well as Lua. The cut must unwind all the levels,
    // which the count of 1 confirms.
    run("dog.onPoke = function() return dog:poke() end; dog:poke()");
    EXPECT_TRUE(log.contains("nested too deeply"));
    EXPECT_EQ(dog_->retainCount(), 1);
}

TEST(LuaStack, ErrorsGoToTheHookOrElseToTheLog) {
    test::LogCapture log;
    LuaStack stack(LuaStack::Role::Main);
    // The chunk opens with a line break, so the error is reported on its second line.
    EXPECT_NE(stack.executeBuffer(asBytes("\nerror('first')"), "a.lua"), 0);
    EXPECT_TRUE(log.contains("a.lua:2: first\nstack traceback:"));
    // The addition keeps this from being a tail call, which would reuse its stack frame and loop
    // for ever.
    EXPECT_NE(stack.executeString("local function f() return 1 + f() end f()"), 0);
    EXPECT_TRUE(log.contains("stack overflow"));

    stack.executeString("function __G__TRACKBACK__(message) print('hook', message) end");
    EXPECT_NE(stack.executeString("not Lua"), 0);
    // The quote and bracket would break a message pasted into Lua source; it must reach the hook
    // as a plain value.
    stack.reportError("it's odd')");
    EXPECT_EQ(log.count("hook\t"), 2u);
    EXPECT_TRUE(log.contains("hook\tit's odd')"));

    // When the hook itself fails, both its error and the one it was given must reach the log.
    // Level 0 leaves the position out of 'second'.
    stack.executeString("function __G__TRACKBACK__() error('broken hook') end error('second', 0)");
    EXPECT_TRUE(log.contains("broken hook") && log.contains("[LUA ERROR] second"));
}

TEST(LuaStack, AScriptFileGivesItsLoadStatus) {
    test::LogCapture log;
    LuaStack stack(LuaStack::Role::Main);
    // Stands in for the file system: a path is its own content, except for one that cannot be
    // read.
    const ScriptReader nameAsContent = [](std::string_view path) {
        return path == "missing" ? std::nullopt : std::optional(toBytes(path));
    };
    EXPECT_NE(stack.executeScriptFile("missing", nameAsContent), 0);
    EXPECT_NE(stack.executeScriptFile("not Lua", nameAsContent), 0);
    // The status tells whether the script was loaded, not whether it ran to its end: this one
    // prints 42, fails and still gives 0.
    EXPECT_EQ(stack.executeScriptFile("print(6 * 7) error()", nameAsContent), 0);
    EXPECT_TRUE(log.contains("42"));
}

TEST(LuaStack, RequireReadsThroughTheFileUtilities) {
    test::LogCapture log;
    test::TempDir folder;
    LuaStack stack(LuaStack::Role::Main);
    folder.write("ui/menu.lua", "return 'menu'");
    folder.write("bad.lua", "return return");
    stack.setGlobal("root", folder.path());
    // Dots in a module name become slashes and the extension is added, so both spellings lead to
    // the same file.
    EXPECT_EQ(stack.executeString("assert(require(root .. 'ui.menu') == require(root .. 'ui/menu.lua'))"), 0);
    EXPECT_NE(stack.executeString("require(root .. 'bad')"), 0);
    EXPECT_NE(stack.executeString("require('no.such')"), 0);
    EXPECT_TRUE(log.contains("error loading module") && log.contains("no resource 'no/such.lua'"));
}

TEST(LuaStackThreaded, AWorkerCallsOnlyWhatIsMarkedForIt) {
    test::LogCapture log;
    LuaStack stack(LuaStack::Role::Worker);
    bindings::openSpecimens(stack);
    // The worker and this thread use one Lua state at the same time. Point and Echo.x may be
    // called from here, while Dog is refused; it comes last so that the print is done before the
    // error ends the chunk.
    std::thread worker([&] { stack.executeString("print(Echo.x(Point(4, 0)), {}, nil, true, print); Dog()"); });
    stack.executeString("for i = 1, 1000 do Point(i, i) end");
    // Both messages must be in the log before it is read.
    worker.join();
    EXPECT_TRUE(log.contains("[LUA-print] 8\ttable\tnil\ttrue\tfunction"));
    EXPECT_TRUE(log.contains("'Dog.new_local': it can be called only from the main Lua state"));
}

}  // namespace
