#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Mesh.h"

namespace testing_support {

struct Bounds {
    glm::vec3 lo{1e9f}, hi{-1e9f};
};

inline Bounds boundsOf(const engine::Mesh& m) {
    Bounds b;
    for (const glm::vec3& p : m.positions) {
        b.lo = glm::min(b.lo, p);
        b.hi = glm::max(b.hi, p);
    }
    return b;
}

// A built mesh and the bounds it must fill.
struct MeshCase {
    const char* name;
    std::function<std::shared_ptr<engine::Mesh>()> build;
    glm::vec3 lo, hi;
    bool convex;  // normals point away from the bounds' centre
};

// gtest would print the case's raw bytes, pointers included; the name reads better and stays put.
inline void PrintTo(const MeshCase& c, std::ostream* out) { *out << c.name; }

// The view culls by winding, so a triangle that winds against its normals vanishes on screen.
inline void expectWellFormedWoundOutwardsAndSized(const MeshCase& c) {
    const auto mesh = c.build();
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    for (std::uint32_t i : mesh->indices) ASSERT_LT(i, mesh->positions.size());
    for (const glm::vec3& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);

    const Bounds b = boundsOf(*mesh);
    EXPECT_NEAR(glm::length(b.lo - c.lo), 0.0f, 1e-3f) << b.lo.x << " " << b.lo.y << " " << b.lo.z;
    EXPECT_NEAR(glm::length(b.hi - c.hi), 0.0f, 1e-3f) << b.hi.x << " " << b.hi.y << " " << b.hi.z;

    const glm::vec3 centre = (b.lo + b.hi) * 0.5f;
    int degenerate = 0;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const auto ia = mesh->indices[t], ib = mesh->indices[t + 1], ic = mesh->indices[t + 2];
        const glm::vec3 a = mesh->positions[ia], bb = mesh->positions[ib], cc = mesh->positions[ic];
        const glm::vec3 face = glm::cross(bb - a, cc - a);
        if (glm::length(face) < 1e-9f) {
            ++degenerate;
            continue;
        }
        const glm::vec3 normal = mesh->normals[ia] + mesh->normals[ib] + mesh->normals[ic];
        ASSERT_GT(glm::dot(face, normal), 0.0f) << "triangle " << t / 3 << " winds against its normals";
        if (c.convex) {
            ASSERT_GT(glm::dot(normal, (a + bb + cc) / 3.0f - centre), 0.0f) << "triangle " << t / 3;
        }
    }
    EXPECT_EQ(degenerate, 0);
}

}  // namespace testing_support
