#include "scenes/level/SportMeshes.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "scenes/level/MarkingLayout.h"

namespace velmora {

namespace {

// Markings float this far above the turf so they never fight it for depth.
constexpr float kMarkingLift = 0.015f;

// Adds a flat quad on the field facing +y, whatever order its corners come in along the line.
// A corner pair may coincide (a disc's centre): the triangle that collapses is left out.
void flatQuad(engine::Mesh& m, glm::vec2 a0, glm::vec2 a1, glm::vec2 b0, glm::vec2 b1) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const glm::vec2 corners[4] = {a0, a1, b0, b1};
    for (glm::vec2 p : corners) {
        m.positions.emplace_back(p.x, kMarkingLift, p.y);
        m.normals.emplace_back(0.0f, 1.0f, 0.0f);
        m.uvs.emplace_back(0.0f);
    }
    const std::uint32_t tri[2][3] = {{0, 1, 2}, {1, 3, 2}};
    for (std::uint32_t t : {0u, 1u}) {
        const glm::vec2 p = corners[tri[t][1]] - corners[tri[t][0]], q = corners[tri[t][2]] - corners[tri[t][0]];
        const float up = p.y * q.x - p.x * q.y;  // y of cross((p.x,0,p.y), (q.x,0,q.y))
        if (std::abs(up) < 1e-10f) continue;
        if (up > 0.0f)
            m.indices.insert(m.indices.end(), {base + tri[t][0], base + tri[t][1], base + tri[t][2]});
        else
            m.indices.insert(m.indices.end(), {base + tri[t][0], base + tri[t][2], base + tri[t][1]});
    }
}

void line(engine::Mesh& m, glm::vec2 a, glm::vec2 b, float w) {
    const glm::vec2 d = b - a;
    const float l = glm::length(d);
    if (l < 1e-6f) return;
    const glm::vec2 side = glm::vec2(-d.y, d.x) / l * (w * 0.5f);
    // Lines run on past their ends by half a width so corners close.
    const glm::vec2 run = d / l * (w * 0.5f);
    flatQuad(m, a - run - side, a - run + side, b + run - side, b + run + side);
}

// An arc of the circle of radius r about c, from angle a0 to a1 (radians, x towards z).
void arc(engine::Mesh& m, glm::vec2 c, float r, float a0, float a1, float w) {
    const int segments = std::max(8, static_cast<int>(std::abs(a1 - a0) * r * 2.0f));
    for (int i = 0; i < segments; ++i) {
        const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
        const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(segments);
        const glm::vec2 d0(std::cos(t0), std::sin(t0)), d1(std::cos(t1), std::sin(t1));
        flatQuad(m, c + d0 * (r - w * 0.5f), c + d0 * (r + w * 0.5f), c + d1 * (r - w * 0.5f), c + d1 * (r + w * 0.5f));
    }
}

void disc(engine::Mesh& m, glm::vec2 c, float r) { arc(m, c, r * 0.5f, 0.0f, glm::two_pi<float>(), r); }

}  // namespace

std::shared_ptr<engine::Mesh> SportMeshes::fieldMarkings(glm::vec2 size, float w) {
    auto m = std::make_shared<engine::Mesh>();
    const MarkingLayout l = MarkingLayout::of(size, w);
    const float hx = l.halfLength, hz = l.halfWidth;

    line(*m, {-hx, -hz}, {hx, -hz}, w);
    line(*m, {-hx, hz}, {hx, hz}, w);
    line(*m, {-hx, -hz}, {-hx, hz}, w);
    line(*m, {hx, -hz}, {hx, hz}, w);
    line(*m, {0.0f, -hz}, {0.0f, hz}, w);
    arc(*m, {0.0f, 0.0f}, l.circle, 0.0f, glm::two_pi<float>(), w);
    disc(*m, {0.0f, 0.0f}, l.spotRadius);
    for (float end : {-1.0f, 1.0f}) {
        const float goalLine = end * hx;
        for (auto [depth, half] : {std::pair{l.boxDepth, l.boxHalf}, std::pair{l.areaDepth, l.areaHalf}}) {
            const float front = goalLine - end * depth;
            line(*m, {goalLine, -half}, {front, -half}, w);
            line(*m, {goalLine, half}, {front, half}, w);
            line(*m, {front, -half}, {front, half}, w);
        }
        disc(*m, {goalLine - end * l.spot, 0.0f}, l.spotRadius);
        // The arc at the top of the box: the part of the circle about the spot outside the box.
        const float reach = std::clamp((l.boxDepth - l.spot) / l.circle, -1.0f, 1.0f);
        const float open = std::acos(reach);
        const float facing = end > 0.0f ? glm::pi<float>() : 0.0f;
        arc(*m, {goalLine - end * l.spot, 0.0f}, l.circle, facing - open, facing + open, w);
    }
    ++m->version;
    return m;
}

std::shared_ptr<engine::Mesh> SportMeshes::goalFrame(float width, float height, float postRadius) {
    auto m = std::make_shared<engine::Mesh>();
    const float hx = width * 0.5f + postRadius;
    engine::MeshBuilder::appendBar(*m, {-hx, 0.0f, 0.0f}, {-hx, height + postRadius, 0.0f}, postRadius);
    engine::MeshBuilder::appendBar(*m, {hx, 0.0f, 0.0f}, {hx, height + postRadius, 0.0f}, postRadius);
    engine::MeshBuilder::appendBar(*m, {-hx - postRadius, height + postRadius, 0.0f},
                                   {hx + postRadius, height + postRadius, 0.0f}, postRadius);
    return m;
}

std::shared_ptr<engine::Mesh> SportMeshes::ball(float radius) { return engine::MeshBuilder::sphere(radius, 48, 32); }

std::shared_ptr<engine::Mesh> SportMeshes::torso(float width, float height, float depth) {
    auto m = std::make_shared<engine::Mesh>();
    engine::MeshBuilder::append(*m, *engine::MeshBuilder::capsule(0.5f, 1.0f, 24, 8),
                                glm::scale(glm::mat4(1.0f), {width, height, depth}));
    return m;
}

std::shared_ptr<engine::Mesh> SportMeshes::head(float radius) { return engine::MeshBuilder::sphere(radius, 24, 16); }

std::shared_ptr<engine::Mesh> SportMeshes::limb(float length, float radius) {
    auto m = std::make_shared<engine::Mesh>();
    engine::MeshBuilder::append(*m, *engine::MeshBuilder::capsule(radius, length, 16, 6),
                                glm::translate(glm::mat4(1.0f), {0.0f, -length * 0.5f, 0.0f}));
    return m;
}

}  // namespace velmora
