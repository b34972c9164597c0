/*
 * Adds draws tagged with an x value to InstanceBatches, finishes, and reads the tags back batch by
 * batch. That shows both which draws were merged and where each merged batch landed in the drawing
 * order.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/InstanceBatches.h"

namespace {

using engine::InstanceBatches;

// Puts x in the translation and in the first colour, so a test can tell if the two get separated.
InstanceBatches::Instance at(float x) {
    return {glm::translate(glm::mat4(1.0f), {x, 0.0f, 0.0f}), glm::vec4(x), glm::vec4(1.0f)};
}

// Which draws (by their x) each batch holds, in the order they are drawn.
std::vector<std::vector<float>> drawn(const InstanceBatches& b) {
    std::vector<std::vector<float>> out;
    for (const auto& batch : b.batches()) {
        std::vector<float> xs;
        // Column 3 of the matrix is its translation, which gives back the x passed to at().
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) xs.push_back(b.instances()[i].model[3].x);
        out.push_back(xs);
    }
    return out;
}

TEST(InstanceBatchesTest, DrawsOfOneMeshAndStateShareACallAtTheFirstOnesPlace) {
    const engine::MeshCache::Gpu torso, head;
    // The last three keys start as copies of a and then differ from it in one flag, so a batch
    // they wrongly joined would point to that flag.
    InstanceBatches::Key a{&torso}, b{&head}, striped{&torso, 2, 5.0f}, unlit = a, twoSided = a, unshadowed = a;
    unlit.unlit = true;
    twoSided.doubleSided = true;
    unshadowed.receiveShadows = false;
    InstanceBatches batches;
    const std::pair<InstanceBatches::Key, float> draws[] = {{a, 1},       {b, 2},        {a, 3},          {striped, 4},
                                                            {unlit, 5},   {twoSided, 6}, {unshadowed, 7}, {b, 8},
                                                            {striped, 9}, {a, 10}};
    for (const auto& [key, x] : draws) batches.add(key, at(x));
    batches.finish();
    EXPECT_EQ(drawn(batches), (std::vector<std::vector<float>>{{1, 3, 10}, {2, 8}, {4, 9}, {5}, {6}, {7}}));
    EXPECT_EQ(batches.batches()[0].key, a);
    // The first batch holds draws 1, 3 and 10, so instance 1 is the draw tagged 3.
    EXPECT_EQ(batches.instances()[1].color, glm::vec4(3.0f));  // colours travel with their matrix
}

TEST(InstanceBatchesTest, LoneDrawsKeepTheirOrderAndJoinNothing) {
    const engine::MeshCache::Gpu pane;
    const InstanceBatches::Key k{&pane};
    InstanceBatches batches;
    batches.add(k, at(1));
    batches.add(k, at(2), true);  // see-through, sorted far to near
    batches.add(k, at(3), true);
    batches.add(k, at(4));
    batches.finish();
    // Draw 4 joins draw 1 across the two lone draws, and so comes before them.
    EXPECT_EQ(drawn(batches), (std::vector<std::vector<float>>{{1, 4}, {2}, {3}}));

    batches.clear();
    batches.finish();
    EXPECT_TRUE(batches.batches().empty());
    EXPECT_TRUE(batches.instances().empty());
}

}  // namespace
