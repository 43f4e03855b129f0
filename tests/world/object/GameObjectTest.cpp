/*
 * Checks name hashes, and through scripts the property dictionaries, game objects and components,
 * above all who owns them. Objects come either from the manager or from the script, and components
 * pass to the system when they are attached. The scripts note results in order, and each test
 * compares the whole string; calls on something destroyed or owned elsewhere have to fail with an
 * error instead of touching it.
 */
#include "support/Client.h"
#include "world/object/CHash.h"

namespace {

TEST(CHash, IsFnv1OfTheNameInCapitalsWithOneKindOfSlash) {
    // FNV-1 multiplies before it mixes in the byte: the start value times the prime is 0x050C5D1F,
    // and xor 0x41 for "A" gives 0x050C5D5E.
    EXPECT_EQ(CHash::MakeHash("a"), 0x050C5D5Eu);  // the published value for "A"
    EXPECT_EQ(CHash("ui\\Bag.xml"), CHash("UI/bag.XML"));
    EXPECT_FALSE(CHash("").IsValid());
}

class GameObjectTest : public test::ClientTest {
protected:
    GameObjectTest() {
        launch();
        // These names are globals, so later scripts of a test can use them. component() makes an
        // object the script must give away or delete, unless told to use new_local, which leaves
        // it to the garbage collector.
        run(R"(objects, components = CObjectManager:GetInstance(), CComponentSystem:GetInstance()
               function component(name, how)
                   local made = IComponent[how or "new"](IComponent) made:RegisterComponent(7, 1) made:SetName(name)
                   return made
               end)");
    }
};

TEST_F(GameObjectTest, APropertyIsNeverReadAsAnotherType) {
    // A read gives a success flag and a value, which is the passed default if the type does not
    // fit. 16777217 is 2^24 + 1, which a float cannot hold, so whole numbers must not pass through
    // one. Adding "name" again replaces value and type, and the text "12" is not turned into a
    // number.
    run(R"(local properties = objects:CreateGameObject():getPropertyDictionary()
           local list, copy = vector_int_(), vector_int_()
           list:push_back(4)
           properties:addProperty("hp", 16777217) properties:addProperty("speed", 1.5) properties:addProperty("path", list)
           properties:addProperty("name", 1) properties:addProperty("name", "12")
           note(properties:getValue("hp", 0)) note(properties:getValue("speed", 0)) note(properties:getValue("name", ""))
           note(properties:getValue("name", -1)) note(properties:getValue("hp", "none"))
           note(properties:getValue("path", copy), copy[0], properties:getGameObject("hp", GameObject:new_local())))");
    EXPECT_EQ(notes(), "true 16777217 true 1.5 true 12 false -1 false none true 4 false");
}

TEST_F(GameObjectTest, ASharedDictionaryLivesAsLongAsItsLastObject) {
    // Reading "pet" into twin makes it a second handle with the same id. The manager refuses to
    // destroy twin, which it did not create. Once pet is destroyed, the holder no longer hands it
    // out, but twin keeps the shared dictionary alive until it is deleted.
    run(R"(holder, pet, twin = GameObject:new_local(), objects:CreateGameObject(), GameObject:new()
           shared = pet:getPropertyDictionary() shared:addProperty("legs", 4)
           holder:getPropertyDictionary():addGameObject("pet", pet)
           note(holder:getPropertyDictionary():getGameObject("pet", twin), twin:getId() == pet:getId())
           note(objects:DestoryGameObject(twin), objects:DestoryGameObject(pet), shared:getValue("legs", 0))
           note(holder:getPropertyDictionary():getGameObject("pet", twin))
           twin:delete())");
    EXPECT_EQ(notes(), "true true false true true 4 false");
    EXPECT_TRUE(fails("shared:getValue('legs', 0)", "destroyed"));
    EXPECT_TRUE(fails("pet:getId()", "destroyed"));
    EXPECT_TRUE(fails("objects:CreateGameObject():delete()", "does not own"));
}

TEST_F(GameObjectTest, AnAttachedComponentIsTheSystemsUntilItsObjectOrTheClientGoes) {
    // Attaching twice or to the unknown object -5 is refused, and the latter leaves the component
    // without an object. The second component changes its numbers while attached and is still
    // found under 1 and 7. Two collections are run because Lua frees an object with a finalizer
    // only in the cycle after the finalizer ran; the attached first has to survive both.
    run(R"(a, b = objects:CreateGameObject(), objects:CreateGameObject()
           first, second, other = component("first", "new_local"), component("second"), component("other")
           note(components:AddComponentToGameObject(a, first), components:AddComponentToGameObject(a, first))
           note(components:AddComponentToGameObject(-5, second), second:GetObjectId():IsValid())
           components:AddComponentToGameObject(a:getId(), second) components:AddComponentToGameObject(b, other)
           second:RegisterComponent(7, 2) components:AddComponentToGameObject(a, second)
           first = nil collectgarbage() collectgarbage())");
    frames();
    run(R"(for _, name in ipairs {"", "second"} do note(components:QueryInterface(a:getId(), 1, 7, name):GetName()) end
           note(components:QueryInterface(a:getId(), 1, 8, "")))");
    EXPECT_EQ(notes(), "true false false false first second nil");
    EXPECT_TRUE(fails("second:delete()", "does not own"));

    run("lastId = b:getId() objects:DestoryGameObject(a) note(tolua.isnull(second), tolua.isnull(other))");
    // A restart destroys all objects and components but goes on counting ids, so an old id cannot
    // mean a new object.
    run("client:restart() note(tolua.isnull(b), tolua.isnull(other), objects:CreateGameObject():getId() - lastId)");
    EXPECT_EQ(notes(), "true false true true 1");
}

}  // namespace
