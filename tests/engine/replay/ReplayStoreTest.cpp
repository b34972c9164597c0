#include <gtest/gtest.h>

#include "engine/replay/ReplayStore.h"
#include "support/TestWorld.h"

using engine::ReplayStore;

namespace {

// A chain under an unrecorded root, each link moving at its own pace, one re-parented half way, one
// rescaled now and then, one switched off and on: what the store keeps for every snapshot, across
// several chunks, is exactly what the transforms give, so the cached world poses never lag a change
// anywhere up the chain and the rarely changing parts are never shown at the wrong snapshot.
TEST(ReplayStore, CachedWorldPosesMatchTheTransformsThroughEveryKindOfChange) {
    testing_support::TestWorld world;
    engine::Entity& root = world.create("root");
    engine::Entity& hip = world.create("hip", &root);
    engine::Entity& knee = world.create("knee", &hip);
    engine::Entity& foot = world.create("foot", &knee);
    engine::Entity& ball = world.create("ball");
    std::vector<engine::Entity*> recorded{&hip, &knee, &foot, &ball};
    ReplayStore store;
    store.setTargets({&hip, &knee, &foot, &ball});
    const std::size_t snapshots = ReplayStore::kChunkSnapshots * 3 + 5;
    for (std::size_t k = 0; k < snapshots; ++k) {
        const float f = static_cast<float>(k);
        if (k % 3 == 0) root.transform().setLocalPosition({f * 0.1f, 0.0f, 1.0f});
        if (k % 5 == 0) hip.transform().setLocalRotation(glm::angleAxis(f * 0.05f, glm::vec3(0, 1, 0)));
        if (k % 7 == 0) knee.transform().setLocalScale(glm::vec3(1.0f + f * 0.01f));
        if (k % 2 == 0) foot.transform().setLocalPosition({0.0f, -0.5f, f * 0.01f});
        if (k == snapshots / 2) foot.setParent(&root);
        ball.transform().setLocalPosition({f, 0.0f, 0.0f});
        if (k % 11 == 0) ball.setActive(!ball.activeSelf());
        store.record(static_cast<double>(k));
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            const ReplayStore::ObjectState want = ReplayStore::capture(*recorded[i]);
            const ReplayStore::ObjectState got = store.sample(static_cast<double>(k), i);
            ASSERT_EQ(got.position, want.position) << recorded[i]->name() << " at snapshot " << k;
            ASSERT_EQ(got.rotation, want.rotation) << recorded[i]->name() << " at snapshot " << k;
            ASSERT_EQ(got.parent, want.parent) << recorded[i]->name() << " at snapshot " << k;
            ASSERT_EQ(got.scale, want.scale) << recorded[i]->name() << " at snapshot " << k;
            ASSERT_EQ(got.active, want.active) << recorded[i]->name() << " at snapshot " << k;
        }
    }
    EXPECT_EQ(store.snapshotCount(), snapshots);
    // An early snapshot is still there, untouched by the later chunks.
    EXPECT_EQ(store.sample(1.0, 3).position, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(store.sample(1.0, 1).scale, glm::vec3(1.0f));
    EXPECT_EQ(store.sample(1.0, 2).parent.get(), &knee);
    EXPECT_FALSE(store.sample(1.0, 3).active);
}

}  // namespace
