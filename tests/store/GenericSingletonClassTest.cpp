/*
 * Checks that a persistent singleton has one live instance per class, whether it is created on
 * first read or found in a scene. Small classes derived from the template are read through
 * Instance() around scene loads and destruction, and the entities are then counted by name. Frames
 * are stepped after each load or destroy, because waking, giving way and removal happen as the
 * world advances.
 */
#include "store/GenericSingletonClass.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

using engine::Entity;
using engine::Runtime;

namespace {

struct Rumble : GenericSingletonClass<Rumble> {
    // Gives the tests a value by which to tell a surviving instance from a newly built copy.
    int strength = 1;
};
struct Tracker : GenericSingletonClass<Tracker> {};
struct Renamed : GenericSingletonClass<Renamed> {
    // Hides the template's own name function, so the object created on first read gets this name
    // instead of the class name.
    static std::string singletonName() { return "Custom name"; }
};

int countNamed(const Runtime& rt, const std::string& name) {
    int n = 0;
    // Objects already marked for destruction may still be listed, so they are left out of the
    // count.
    for (auto& e : rt.entities()) n += e->name() == name && !e->destroyRequested();
    return n;
}

// So that an object not marked persistent belongs to a scene a later load removes.
void loadEmptyLevel(testing_support::TestWorld& world) {
    world.runtime.addScene("Level", [](Runtime&) {});
    world.runtime.loadScene("Level");
    world.frame();
}

TEST(PersistentSingleton, FirstReadCreatesOneObjectNamedAfterTheClass) {
    testing_support::TestWorld world;
    loadEmptyLevel(world);
    Rumble& first = Rumble::Instance();
    EXPECT_EQ(&Rumble::Instance(), &first);
    EXPECT_EQ(countNamed(world.runtime, "Rumble"), 1);
    EXPECT_EQ(first.entity().scene(), Runtime::kPersistentScene);
    EXPECT_EQ(Renamed::Instance().entity().name(), "Custom name");

    // A load removes the objects that belong to the old scene; the same address afterwards shows
    // that the instance was not among them.
    world.runtime.loadScene("Level");
    world.frame();
    EXPECT_EQ(&Rumble::Instance(), &first);
    EXPECT_EQ(countNamed(world.runtime, "Rumble"), 1);
}

TEST(PersistentSingleton, ACopyInALoadedSceneGivesWayToTheFirst) {
    testing_support::TestWorld world;
    // The builder runs on each load, so the second load makes another holder with strength 7.
    world.runtime.addScene("Level", [](Runtime& rt) {
        Entity& holder = rt.create("holder");
        holder.add<Rumble>().strength = 7;
        rt.create("holderChild", &holder);
    });
    world.runtime.loadScene("Level");
    world.frame();
    Rumble& first = Rumble::Instance();
    ASSERT_EQ(first.entity().name(), "holder");
    // 3 differs from the 7 the builder sets, so a copy that took over would be noticed.
    first.strength = 3;

    world.runtime.loadScene("Level");  // its copy wakes and must remove its whole object
    world.frames(2);
    EXPECT_EQ(&Rumble::Instance(), &first);
    EXPECT_EQ(first.strength, 3);
    EXPECT_EQ(countNamed(world.runtime, "holder"), 1);
    // The child counts too: removing just the duplicate component or its holder would leave a
    // second holderChild.
    EXPECT_EQ(countNamed(world.runtime, "holderChild"), 1);
    EXPECT_EQ(world.runtime.findAll<Rumble>().size(), 1u);
}

TEST(PersistentSingleton, EachClassKeepsItsOwnInstance) {
    testing_support::TestWorld world;
    Rumble& rumble = Rumble::Instance();
    // Reading one class must not create the instance of another.
    EXPECT_EQ(world.runtime.findFirst<Tracker>(), nullptr);
    Tracker& tracker = Tracker::Instance();
    EXPECT_NE(static_cast<void*>(&tracker), static_cast<void*>(&rumble));
    EXPECT_EQ(tracker.entity().name(), "Tracker");
    EXPECT_EQ(&Rumble::Instance(), &rumble);
}

TEST(PersistentSingleton, ADestroyedInstanceIsFoundOrMadeAgain) {
    testing_support::TestWorld world;
    loadEmptyLevel(world);
    Rumble& first = Rumble::Instance();
    world.runtime.destroy(first.entity());
    world.frame();
    // The old reference is dead by now. The addresses are not compared, because a new object may
    // reuse the same memory.
    Rumble& second = Rumble::Instance();
    EXPECT_EQ(countNamed(world.runtime, "Rumble"), 1);
    EXPECT_EQ(second.entity().scene(), Runtime::kPersistentScene);
}

}  // namespace

namespace {

// A read while a scene is still being built finds that scene's copy before it wakes; the copy
// must then keep its place rather than take itself for a duplicate.
TEST(PersistentSingleton, AReadDuringASceneBuildTakesThatScenesCopy) {
    testing_support::TestWorld world;
    Rumble* seen = nullptr;
    world.runtime.addScene("Level", [&](Runtime& rt) {
        rt.create("holder").add<Rumble>();
        // Runs inside the builder, after the holder got its Rumble but before that component
        // wakes.
        seen = &Rumble::Instance();
    });
    world.runtime.loadScene("Level");
    world.frames(2);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(&Rumble::Instance(), seen);
    // The name "holder" shows that the read found the scene's copy; an object made by Instance()
    // would be called "Rumble".
    EXPECT_EQ(seen->entity().name(), "holder");
    EXPECT_EQ(seen->entity().scene(), Runtime::kPersistentScene);
}

}  // namespace
