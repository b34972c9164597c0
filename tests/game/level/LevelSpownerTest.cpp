/*
 * Tests how a stored level number picks a layout, first as plain arithmetic and then by letting
 * the spawner build a small world. The chosen index also selects the environment and its pitch
 * material, and the number may be written back to the store. The tutorial object is switched on or
 * left off in the same step.
 */
#include <gtest/gtest.h>

#include "game/level/LevelSpowner.h"

using velmora::LevelSpowner;

// Numbers past the end wrap by remainder, but remainders 0 and 1 move up to index 2 and store 2.
// So 47 of 40 gives 7 and keeps 47, while 41 of 40 gives 2. With two layouts, 7 leaves 1, moves to
// 2 and is held to the last index, 1. Negative numbers give 0.
TEST(LevelSpowner, LayoutChoiceWrapsToTheThirdLayout) {
    const struct {
        int stored, count, index, storedAfter;
    } cases[] = {
        {0, 40, 0, 0},   {3, 40, 3, 3},  {39, 40, 39, 39}, {40, 40, 2, 2}, {41, 40, 2, 2},
        {47, 40, 7, 47}, {-3, 40, 0, 0}, {5, 3, 2, 5},     {3, 3, 2, 2},   {7, 2, 1, 2},
    };
    for (const auto& c : cases) {
        const auto choice = LevelSpowner::chooseLayout(c.stored, c.count);
        EXPECT_EQ(choice.index, c.index) << c.stored << " of " << c.count;
        EXPECT_EQ(choice.storedLevel, c.storedAfter) << c.stored << " of " << c.count;
    }
}

#include "engine/render/MeshRenderer.h"
#include "game/level/LevelDetails.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"

namespace {

struct Built {
    std::shared_ptr<velmora::LevelInfo> levels = std::make_shared<velmora::LevelInfo>();
    std::shared_ptr<velmora::Enviroments> envs = std::make_shared<velmora::Enviroments>();
};

// One environment more than there are layouts, so that stored level 4 has an env4 to pick by
// mistake. The expected env2 shows that the environment follows the wrapped index.
Built fourLayoutsFiveEnvironments() {
    Built b;
    for (int i = 0; i < 4; ++i) {
        // The builder runs long after this loop has ended, so i is captured by value.
        b.levels->Levels.emplace_back("layout", [i](engine::Runtime& rt) -> engine::Entity& {
            engine::Entity& root = rt.create("layout" + std::to_string(i));
            engine::Entity& pitch = rt.create("pitch", &root);
            root.add<velmora::LevelDetails>().pitchRenderer = &pitch.add<engine::MeshRenderer>();
            return root;
        });
    }
    for (int i = 0; i < 5; ++i) {
        velmora::EnviromentData d;
        d.enviroment = engine::Prefab(
            "env", [i](engine::Runtime& rt) -> engine::Entity& { return rt.create("env" + std::to_string(i)); });
        // The index in the material name shows later which environment's grass reached the pitch.
        d.pitchMaterial.name = "grass" + std::to_string(i);
        b.envs->enviromentData.push_back(d);
    }
    return b;
}

}  // namespace

TEST(LevelSpowner, BuildsLayoutEnvironmentAndTutorial) {
    const struct {
        int stored;
        const char* layout;
        const char* env;
        int storedAfter;
        bool tutorial;
    } cases[] = {{0, "layout0", "env0", 0, true}, {3, "layout3", "env3", 3, false}, {4, "layout2", "env2", 2, true}};
    for (const auto& c : cases) {
        testing_support::TestWorld world;
        velmora::GameConstants::setLevelNumber(c.stored);
        Built b = fourLayoutsFiveEnvironments();
        engine::Entity& tutorial = world.create("tutorial");
        // Starts inactive, so it can be active afterwards only if the spawner turned it on.
        tutorial.setActive(false);
        auto& spawner = world.create("LevelSpowner").add<LevelSpowner>();
        spawner.levels = b.levels;
        spawner.enviromentsData = b.envs;
        spawner.tutrial = &tutorial;
        world.frame();
        // Fatal on purpose, since the lines below dereference the built level.
        ASSERT_TRUE(spawner.builtLevel()) << c.stored;
        EXPECT_EQ(spawner.builtLevel()->name(), c.layout);
        EXPECT_NE(world.runtime.findEntity(c.env), nullptr) << c.stored;
        auto* details = spawner.builtLevel()->get<velmora::LevelDetails>();
        // Adding 3 skips the letters of "env" and leaves the digit, so "env2" expects "grass2".
        EXPECT_EQ(details->pitchRenderer->material.name, std::string("grass") + (c.env + 3));
        EXPECT_EQ(velmora::GameConstants::getLevelNumber(), c.storedAfter);
        EXPECT_EQ(tutorial.activeSelf(), c.tutorial) << c.stored;
    }
}
