/*
 * Runs the builders through one shared shape check, then pins the grid's vertex order separately.
 * A new shape needs just a row in the case table, with its builder and the corners of its expected
 * bounds.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "support/MeshShape.h"

namespace {

using engine::Mesh;
using engine::MeshBuilder;
using testing_support::MeshCase;

class MeshShapeTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MeshShapeTest, IsWellFormedWoundOutwardsAndSizedAsAsked) {
    testing_support::expectWellFormedWoundOutwardsAndSized(GetParam());
}

// Corners are half the asked size each way: a 2×4×6 box spans ±1, ±2, ±3. A capsule's height
// includes its caps, so radius 0.5 with height 0.4 ends up as a sphere of ±0.5.
const MeshCase kCases[] = {
    {"Plane",
     [] {
         return MeshBuilder::plane({4, 2}, {3, 2});
     },
     {-2, 0, -1},
     {2, 0, 1},
     false},
    {"Quad",
     [] {
         return MeshBuilder::quad({2, 1});
     },
     {-1, -0.5f, 0},
     {1, 0.5f, 0},
     false},
    {"Box",
     [] {
         return MeshBuilder::box({2, 4, 6});
     },
     {-1, -2, -3},
     {1, 2, 3},
     true},
    {"Sphere", [] { return MeshBuilder::sphere(0.5f, 16, 8); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {"Capsule", [] { return MeshBuilder::capsule(0.3f, 2.0f); }, {-0.3f, -1, -0.3f}, {0.3f, 1, 0.3f}, true},
    {"CapsuleShorterThanItsCaps", [] { return MeshBuilder::capsule(0.5f, 0.4f); }, glm::vec3(-0.5f), glm::vec3(0.5f),
     true},
    {"Cylinder", [] { return MeshBuilder::cylinder(1.0f, 3.0f, 12); }, {-1, -1.5f, -1}, {1, 1.5f, 1}, true},
    {"Grid",
     [] {
         // The grid takes its cell counts first and its size second, while plane above takes the
         // size first.
         return MeshBuilder::grid({4, 3}, {2, 3});
     },
     {-1, -1.5f, 0},
     {1, 1.5f, 0},
     false},
    {"MirroredSphere",
     [] {
         auto m = std::make_shared<Mesh>();
         // A negative x scale turns triangles inside out, so append has to reverse their order for
         // the outward winding to hold.
         MeshBuilder::append(*m, *MeshBuilder::sphere(1.0f, 12, 6), glm::scale(glm::mat4(1.0f), {-1, 2, 1}));
         return m;
     },
     {-1, -2, -1},
     {1, 2, 1},
     true},
};

// The case name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Builders, MeshShapeTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MeshBuilderTest, GridVerticesRunRowByRowFromTheBottomLeft) {
    const auto grid = MeshBuilder::grid({4, 2}, {8, 4});
    ASSERT_EQ(grid->positions.size(), 15u);
    // Cloth addresses vertex (column i, row j) as j * (columns + 1) + i.
    EXPECT_EQ(grid->positions[0], glm::vec3(-4, -2, 0));
    // Column 3 of row 1 is index 8: x = -4 + 3 * 2 = 2 and y = -2 + 2 = 0.
    EXPECT_EQ(grid->positions[1 * 5 + 3], glm::vec3(2, 0, 0));
    EXPECT_EQ(grid->positions[14], glm::vec3(4, 2, 0));
    EXPECT_EQ(grid->uvs[14], glm::vec2(1, 1));
}

}  // namespace
