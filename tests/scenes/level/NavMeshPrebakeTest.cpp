#include <gtest/gtest.h>

#include <memory>

#include "engine/navigation/NavMeshCache.h"
#include "game/level/LevelSpowner.h"
#include "scenes/GameData.h"
#include "scenes/level/LevelContext.h"
#include "scenes/level/LevelTemplate.h"
#include "scenes/level/NavMeshPrebake.h"
#include "scenes/level/PitchNavInput.h"
#include "support/MatchFixture.h"

namespace {

// The mesh baked ahead at start-up must be the one the level's template asks for, to the byte:
// built after the bake ahead, the level bakes nothing of its own. Each layout gets a hurdle no
// other test bakes, so the process's cache holds nothing for it but the bake ahead.
TEST(NavMeshPrebake, TheLevelBuiltAfterABakeAheadBakesNothingOfItsOwn) {
    const auto& layouts = velmora::GameData::get().levels;
    ASSERT_FALSE(layouts.empty());
    for (std::size_t i : {std::size_t{0}, layouts.size() - 1}) {
        SCOPED_TRACE(layouts[i].name);
        velmora::LevelLayout layout = layouts[i];
        layout.hurdles.push_back({{-40.0f - static_cast<float>(i), 0.0f, -20.0f}, {1.3f, 0.7f, 0.4f}, 0.0f});
        {
            velmora::NavMeshPrebake ahead([&layout] { return velmora::pitchNavInput(layout); });
        }
        const std::size_t before = engine::NavMeshCache::bakes();

        testing_support::TestWorld world;
        match_test::withEngineModules(world);
        velmora::makeLevelTemplate(layout, std::make_shared<velmora::LevelContext>()).instantiate(world.runtime);
        EXPECT_EQ(engine::NavMeshCache::bakes(), before);
    }
}

// The bake ahead reads the level list on its own; for any stored number it must pick the layout
// the level builder plays, wrapping past the end and mending a damaged number as the builder does.
TEST(NavMeshPrebake, TheStoredLevelsInputIsTheOneOfTheLayoutTheBuilderPlays) {
    const auto& layouts = velmora::GameData::get().levels;
    const int count = static_cast<int>(layouts.size());
    for (int stored : {0, 1, count - 1, count, count + 3, 7 * count + 1, -5}) {
        SCOPED_TRACE(stored);
        const auto choice = velmora::LevelSpowner::chooseLayout(stored, count);
        const engine::NavBuildInput expected = velmora::pitchNavInput(layouts[static_cast<std::size_t>(choice.index)]);
        const engine::NavBuildInput read = velmora::pitchNavInputOfStoredLevel(stored);
        EXPECT_EQ(read.vertices, expected.vertices);
        EXPECT_EQ(read.indices, expected.indices);
        ASSERT_EQ(read.obstacles.size(), expected.obstacles.size());
        for (std::size_t i = 0; i < read.obstacles.size(); ++i) {
            EXPECT_EQ(read.obstacles[i].center, expected.obstacles[i].center);
            EXPECT_EQ(read.obstacles[i].halfExtents, expected.obstacles[i].halfExtents);
        }
    }
}

}  // namespace
