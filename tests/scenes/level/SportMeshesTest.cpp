/*
 * Checks the built meshes by geometry alone: shared shape checks run over a table of solids, while
 * the flat field markings get their own test of height, extent and facing.
 */
#include "scenes/level/SportMeshes.h"

#include <gtest/gtest.h>

#include "support/MeshShape.h"

namespace {

using testing_support::MeshCase;
using velmora::SportMeshes;

class SportMeshShapeTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(SportMeshShapeTest, IsWellFormedWoundOutwardsAndSizedAsAsked) {
    testing_support::expectWellFormedWoundOutwardsAndSized(GetParam());
}

// The corners follow from the arguments. The goal frame's posts and bar lie outside its 7.32 by
// 2.44 opening: with a radius of 0.06 each adds 0.12, giving 3.66 + 0.12 = 3.78 to either side and
// 2.44 + 0.12 = 2.56 up.
const MeshCase kCases[] = {
    {"Ball", [] { return SportMeshes::ball(0.11f); }, glm::vec3(-0.11f), glm::vec3(0.11f), true},
    {"Head", [] { return SportMeshes::head(0.12f); }, glm::vec3(-0.12f), glm::vec3(0.12f), true},
    {"Torso", [] { return SportMeshes::torso(0.4f, 0.6f, 0.2f); }, {-0.2f, -0.3f, -0.1f}, {0.2f, 0.3f, 0.1f}, true},
    {"LimbHangsFromItsJoint",
     [] { return SportMeshes::limb(0.8f, 0.06f); },
     {-0.06f, -0.8f, -0.06f},
     {0.06f, 0.0f, 0.06f},
     true},
    {"GoalFrame",
     [] { return SportMeshes::goalFrame(7.32f, 2.44f, 0.06f); },
     {-3.78f, 0.0f, -0.06f},
     {3.78f, 2.56f, 0.06f},
     false},
};

// Each case's name ends up in its test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, SportMeshShapeTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SportMeshesTest, FieldMarkingsLieFlatJustAboveTheTurfAndInsideTheField) {
    for (glm::vec2 size : {glm::vec2(105, 68), glm::vec2(40, 20)}) {
        const auto m = SportMeshes::fieldMarkings(size, 0.12f);
        const testing_support::Bounds b = testing_support::boundsOf(*m);
        EXPECT_GT(b.lo.y, 0.0f);
        EXPECT_LT(b.hi.y, 0.05f);
        EXPECT_NEAR(b.hi.x, size.x * 0.5f, 1e-3f);
        EXPECT_NEAR(b.lo.z, -size.y * 0.5f, 1e-3f);
        for (std::size_t t = 0; t < m->indices.size(); t += 3) {
            const glm::vec3 a = m->positions[m->indices[t]], c1 = m->positions[m->indices[t + 1]],
                            c2 = m->positions[m->indices[t + 2]];
            // The cross product points up only when the corners run counter-clockwise seen from
            // above; a triangle without area gives zero and fails too.
            ASSERT_GT(glm::cross(c1 - a, c2 - a).y, 0.0f) << "marking triangle " << t / 3 << " faces down";
        }
    }
}

}  // namespace
