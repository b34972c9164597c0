/*
 * Checks generated meshes for sound buffers, the expected extent and triangles that face the right
 * way. A table pairs builder calls with expected bounds, and one parameterised test builds each
 * entry and runs the same checks on it. Those checks go from buffer sizes and index range to
 * bounds and then single triangles, because the later steps read vertices through indices the
 * earlier ones have vouched for. Two separate tests cover what the table cannot express: the order
 * of grid vertices, and field markings that face up in a thin layer above y = 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/SportMeshes.h"

namespace {

using engine::Mesh;
using engine::MeshBuilder;
using engine::SportMeshes;

struct Bounds {
    // Starts inside out, so the first vertex sets both corners. A mesh without vertices keeps lo
    // above hi and fails the bounds checks.
    glm::vec3 lo{1e9f}, hi{-1e9f};
};

Bounds boundsOf(const Mesh& m) {
    Bounds b;
    for (const glm::vec3& p : m.positions) {
        b.lo = glm::min(b.lo, p);
        b.hi = glm::max(b.hi, p);
    }
    return b;
}

struct Case {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> build;
    glm::vec3 lo, hi;
    bool convex;  // normals point away from the bounds' centre
};

// gtest would print the case's raw bytes, pointers included; the name reads better and stays put.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MeshShapeTest : public ::testing::TestWithParam<Case> {};

// The view culls by winding, so a triangle that winds against its normals vanishes on screen.
TEST_P(MeshShapeTest, IsWellFormedWoundOutwardsAndSizedAsAsked) {
    const Case& c = GetParam();
    const auto mesh = c.build();
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    // Fatal on purpose: the triangle loop below indexes positions and normals with these values
    // unchecked.
    for (std::uint32_t i : mesh->indices) ASSERT_LT(i, mesh->positions.size());
    for (const glm::vec3& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);

    const Bounds b = boundsOf(*mesh);
    EXPECT_NEAR(glm::length(b.lo - c.lo), 0.0f, 1e-3f) << b.lo.x << " " << b.lo.y << " " << b.lo.z;
    EXPECT_NEAR(glm::length(b.hi - c.hi), 0.0f, 1e-3f) << b.hi.x << " " << b.hi.y << " " << b.hi.z;

    const glm::vec3 centre = (b.lo + b.hi) * 0.5f;
    // Zero-area triangles have no usable direction, so they are counted and reported once at the
    // end rather than as a winding failure.
    int degenerate = 0;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const auto ia = mesh->indices[t], ib = mesh->indices[t + 1], ic = mesh->indices[t + 2];
        const glm::vec3 a = mesh->positions[ia], bb = mesh->positions[ib], cc = mesh->positions[ic];
        const glm::vec3 face = glm::cross(bb - a, cc - a);
        if (glm::length(face) < 1e-9f) {
            ++degenerate;
            continue;
        }
        // The sum stays unnormalised because only the sign of the dot products matters.
        const glm::vec3 normal = mesh->normals[ia] + mesh->normals[ib] + mesh->normals[ic];
        ASSERT_GT(glm::dot(face, normal), 0.0f) << "triangle " << t / 3 << " winds against its normals";
        // Catches a mesh whose normals and winding are both turned inwards, which agree with each
        // other and so pass the check above. Flat shapes must leave this off: their centre lies in
        // their own plane, so the dot product is 0. So must the goal frame, whose posts have sides
        // facing the centre.
        if (c.convex) {
            ASSERT_GT(glm::dot(normal, (a + bb + cc) / 3.0f - centre), 0.0f) << "triangle " << t / 3;
        }
    }
    EXPECT_EQ(degenerate, 0);
}

const Case kCases[] = {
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
         return MeshBuilder::grid({4, 3}, {2, 3});
     },
     {-1, -1.5f, 0},
     {1, 1.5f, 0},
     false},
    {"MirroredSphere",
     [] {
         auto m = std::make_shared<Mesh>();
         // The negative x scale mirrors the triangles, so append has to reverse their winding to
         // pass. The uneven scale also means that normals must be corrected and brought back to
         // unit length.
         MeshBuilder::append(*m, *MeshBuilder::sphere(1.0f, 12, 6), glm::scale(glm::mat4(1.0f), {-1, 2, 1}));
         return m;
     },
     {-1, -2, -1},
     {1, 2, 1},
     true},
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

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Builders, MeshShapeTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MeshBuilderTest, GridVerticesRunRowByRowFromTheBottomLeft) {
    const auto grid = MeshBuilder::grid({4, 2}, {8, 4});
    // 4 by 2 cells share their edges, which gives 5 * 3 vertices.
    ASSERT_EQ(grid->positions.size(), 15u);
    // Cloth addresses vertex (column i, row j) as j * (columns + 1) + i.
    EXPECT_EQ(grid->positions[0], glm::vec3(-4, -2, 0));
    // Column 3 of row 1, with cells 2 wide and 2 high: x = -4 + 3 * 2 = 2, y = -2 + 1 * 2 = 0.
    EXPECT_EQ(grid->positions[1 * 5 + 3], glm::vec3(2, 0, 0));
    EXPECT_EQ(grid->positions[14], glm::vec3(4, 2, 0));
    EXPECT_EQ(grid->uvs[14], glm::vec2(1, 1));
}

TEST(MeshBuilderTest, FieldMarkingsLieFlatJustAboveTheTurfAndInsideTheField) {
    for (glm::vec2 size : {glm::vec2(105, 68), glm::vec2(40, 20)}) {
        const auto m = SportMeshes::fieldMarkings(size, 0.12f);
        const Bounds b = boundsOf(*m);
        EXPECT_GT(b.lo.y, 0.0f);
        EXPECT_LT(b.hi.y, 0.05f);
        // The outer lines end exactly on the edge: 52.5 in x and -34 in z for the 105 by 68 field.
        EXPECT_NEAR(b.hi.x, size.x * 0.5f, 1e-3f);
        EXPECT_NEAR(b.lo.z, -size.y * 0.5f, 1e-3f);
        for (std::size_t t = 0; t < m->indices.size(); t += 3) {
            const glm::vec3 a = m->positions[m->indices[t]], c1 = m->positions[m->indices[t + 1]],
                            c2 = m->positions[m->indices[t + 2]];
            // A positive y means counter-clockwise seen from above. A zero-area triangle fails
            // here too.
            ASSERT_GT(glm::cross(c1 - a, c2 - a).y, 0.0f) << "marking triangle " << t / 3 << " faces down";
        }
    }
}

}  // namespace
