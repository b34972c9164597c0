#include <gtest/gtest.h>

#include <memory>

#include "engine/navigation/NavMeshCache.h"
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
        { velmora::NavMeshPrebake ahead(velmora::pitchNavInput(layout)); }
        const std::size_t before = engine::NavMeshCache::bakes();

        testing_support::TestWorld world;
        match_test::withEngineModules(world);
        velmora::makeLevelTemplate(layout, std::make_shared<velmora::LevelContext>()).instantiate(world.runtime);
        EXPECT_EQ(engine::NavMeshCache::bakes(), before);
    }
}

}  // namespace
