#include <gtest/gtest.h>

#include "engine/render/SpriteBatch.h"

namespace {

TEST(SpriteBatchTest, AStripFacesTheEyeAndTapersAlongItsLength) {
    engine::SpriteBatch batch;
    // A bent line on the ground seen from straight above.
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 0, 2}};
    const glm::vec3 eye{1.5f, 10.0f, 0.0f};
    batch.addStrip(points, 0.4f, 0.0f, {1, 0, 0, 1}, {0, 0, 1, 0}, eye);
    const auto& v = batch.vertices();
    ASSERT_EQ(v.size(), 3u * 6u);
    // Each quad's edges across the strip stand at right angles to the line of sight.
    for (std::size_t q = 0; q < v.size(); q += 6) {
        const glm::vec3 across = v[q + 1].position - v[q].position;
        const glm::vec3 centre = (v[q + 1].position + v[q].position) * 0.5f;
        EXPECT_NEAR(glm::dot(glm::normalize(across), glm::normalize(eye - centre)), 0.0f, 1e-4f) << "quad " << q / 6;
    }
    // First quad's start edge: full width across the line, start colour.
    EXPECT_NEAR(glm::distance(v[0].position, v[1].position), 0.4f, 1e-4f);
    EXPECT_EQ(v[0].color, glm::vec4(1, 0, 0, 1));
    // Width and colour follow the length: the second point sits at 1/5 of it.
    const float at = 1.0f / 5.0f;
    EXPECT_NEAR(glm::distance(v[6].position, v[7].position), 0.4f * (1.0f - at), 1e-4f);
    EXPECT_NEAR(v[6].color.r, 1.0f - at, 1e-5f);
    EXPECT_NEAR(glm::distance(v.back().position, v[v.size() - 2].position), 0.0f, 1e-4f);
}

TEST(SpriteBatchTest, ShortOrRepeatedLinesDrawNothingBroken) {
    engine::SpriteBatch batch;
    batch.addStrip({{1, 1, 1}}, 1.0f, 1.0f, glm::vec4(1), glm::vec4(1), {0, 0, -5});
    EXPECT_TRUE(batch.vertices().empty());
    batch.addStrip({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 1.0f, 1.0f, glm::vec4(1), glm::vec4(1), {0, 0, -5});
    for (const auto& vertex : batch.vertices()) {
        EXPECT_FALSE(glm::any(glm::isnan(vertex.position)));
    }
}

}  // namespace
