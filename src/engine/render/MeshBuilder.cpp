#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <vector>

namespace engine {

namespace {

// One ring of a surface of revolution about y: its radius and height, the outward normal in the
// (radial, y) plane, and the v texture coordinate.
struct Ring {
    float radius, y, normalRadial, normalY, v;
};

// Sweeps rings (ordered bottom to top) around y. Rings of radius 0 are poles: the triangles that
// would collapse onto them are left out.
void lathe(Mesh& m, const std::vector<Ring>& rings, int slices) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const auto stride = static_cast<std::uint32_t>(slices + 1);
    for (const Ring& r : rings) {
        for (int i = 0; i <= slices; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(slices);
            const float a = u * glm::two_pi<float>();
            const float c = std::cos(a), s = std::sin(a);
            m.positions.emplace_back(r.radius * c, r.y, r.radius * s);
            m.normals.push_back(glm::normalize(glm::vec3(r.normalRadial * c, r.normalY, r.normalRadial * s)));
            m.uvs.emplace_back(u, r.v);
        }
    }
    for (std::size_t j = 0; j + 1 < rings.size(); ++j) {
        for (int i = 0; i < slices; ++i) {
            const std::uint32_t a = base + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            const std::uint32_t above = a + stride;
            if (rings[j].radius > 0.0f) m.indices.insert(m.indices.end(), {a, above, a + 1});
            if (rings[j + 1].radius > 0.0f) m.indices.insert(m.indices.end(), {above, above + 1, a + 1});
        }
    }
}

// A disc closing a lathe at height y, facing up (+y) or down.
void disc(Mesh& m, float radius, float y, bool up, int slices) {
    const auto centre = static_cast<std::uint32_t>(m.positions.size());
    const glm::vec3 n(0.0f, up ? 1.0f : -1.0f, 0.0f);
    m.positions.emplace_back(0.0f, y, 0.0f);
    m.normals.push_back(n);
    m.uvs.emplace_back(0.5f, 0.5f);
    for (int i = 0; i <= slices; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(slices) * glm::two_pi<float>();
        m.positions.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
        m.normals.push_back(n);
        m.uvs.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    for (int i = 0; i < slices; ++i) {
        const std::uint32_t p = centre + 1 + static_cast<std::uint32_t>(i);
        if (up)
            m.indices.insert(m.indices.end(), {centre, p + 1, p});
        else
            m.indices.insert(m.indices.end(), {centre, p, p + 1});
    }
}

// Quarter-circle rings of a half sphere of radius r centred at height y; from the pole up to the
// equator (lower = true) or from the equator up to the pole.
void hemisphereRings(std::vector<Ring>& rings, float r, float y, bool lower, int stacks, float v0, float v1) {
    for (int k = 0; k <= stacks; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(stacks);
        const float phi = lower ? (t - 1.0f) * glm::half_pi<float>() : t * glm::half_pi<float>();
        const float c = k == (lower ? stacks : 0) ? 1.0f : std::cos(phi);
        const float radius = k == (lower ? 0 : stacks) ? 0.0f : r * c;
        rings.push_back({radius, y + r * std::sin(phi), c, std::sin(phi), v0 + (v1 - v0) * t});
    }
}

// A flat sheet of cells, vertices row by row; `place` maps uv to a position. Each cell's
// triangles run (i, j) → (i, j + 1) → (i + 1, j), which winds towards `normal` as long as
// cross(d place / dv, d place / du) points that way.
template <class Place>
std::shared_ptr<Mesh> sheet(glm::ivec2 cells, glm::vec3 normal, Place place) {
    auto m = std::make_shared<Mesh>();
    const int cx = std::max(1, cells.x), cy = std::max(1, cells.y);
    for (int j = 0; j <= cy; ++j) {
        for (int i = 0; i <= cx; ++i) {
            const glm::vec2 uv(static_cast<float>(i) / static_cast<float>(cx),
                               static_cast<float>(j) / static_cast<float>(cy));
            m->positions.push_back(place(uv));
            m->normals.push_back(normal);
            m->uvs.push_back(uv);
        }
    }
    const auto stride = static_cast<std::uint32_t>(cx + 1);
    for (int j = 0; j < cy; ++j) {
        for (int i = 0; i < cx; ++i) {
            const std::uint32_t p = static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            m->indices.insert(m->indices.end(), {p, p + stride, p + 1, p + stride, p + stride + 1, p + 1});
        }
    }
    return m;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::plane(glm::vec2 size, glm::ivec2 segments) {
    return sheet(segments, {0.0f, 1.0f, 0.0f},
                 [size](glm::vec2 uv) { return glm::vec3((uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y); });
}

std::shared_ptr<Mesh> MeshBuilder::quad(glm::vec2 size) { return grid({1, 1}, size); }

std::shared_ptr<Mesh> MeshBuilder::box(glm::vec3 size) {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    // Each face spans u and v with cross(u, v) = its normal.
    const glm::vec3 axes[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& face : axes) {
        const glm::vec3 n = face[0], u = face[1], v = face[2];
        const auto b = static_cast<std::uint32_t>(m->positions.size());
        for (int k = 0; k < 4; ++k) {
            const float su = (k & 1) ? 1.0f : -1.0f, sv = (k & 2) ? 1.0f : -1.0f;
            m->positions.push_back((n + su * u + sv * v) * h);
            m->normals.push_back(n);
            m->uvs.emplace_back(su * 0.5f + 0.5f, sv * 0.5f + 0.5f);
        }
        m->indices.insert(m->indices.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    }
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::sphere(float radius, int slices, int stacks) {
    auto m = std::make_shared<Mesh>();
    std::vector<Ring> rings;
    const int half = std::max(1, stacks / 2);
    hemisphereRings(rings, radius, 0.0f, true, half, 0.0f, 0.5f);
    rings.pop_back();  // the upper half starts on the same equator
    hemisphereRings(rings, radius, 0.0f, false, std::max(1, stacks - half), 0.5f, 1.0f);
    lathe(*m, rings, std::max(3, slices));
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::capsule(float radius, float height, int slices, int capStacks) {
    auto m = std::make_shared<Mesh>();
    const float straight = std::max(0.0f, height - 2.0f * radius);
    const float total = straight + 2.0f * radius;
    const float split = radius / total;
    std::vector<Ring> rings;
    hemisphereRings(rings, radius, -straight * 0.5f, true, std::max(1, capStacks), 0.0f, split);
    if (straight <= 0.0f) rings.pop_back();  // no side between the caps: they share one equator
    hemisphereRings(rings, radius, straight * 0.5f, false, std::max(1, capStacks), 1.0f - split, 1.0f);
    lathe(*m, rings, std::max(3, slices));
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::cylinder(float radius, float height, int slices, bool caps) {
    auto m = std::make_shared<Mesh>();
    slices = std::max(3, slices);
    lathe(*m, {{radius, -height * 0.5f, 1.0f, 0.0f, 0.0f}, {radius, height * 0.5f, 1.0f, 0.0f, 1.0f}}, slices);
    if (caps) {
        disc(*m, radius, height * 0.5f, true, slices);
        disc(*m, radius, -height * 0.5f, false, slices);
    }
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::grid(glm::ivec2 cells, glm::vec2 size) {
    return sheet(cells, {0.0f, 0.0f, -1.0f},
                 [size](glm::vec2 uv) { return glm::vec3((uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y, 0.0f); });
}

void MeshBuilder::append(Mesh& into, const Mesh& part, const glm::mat4& transform) {
    const auto base = static_cast<std::uint32_t>(into.positions.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        into.positions.push_back(glm::vec3(transform * glm::vec4(part.positions[i], 1.0f)));
        const glm::vec3 n = i < part.normals.size() ? normalMatrix * part.normals[i] : glm::vec3(0, 1, 0);
        into.normals.push_back(glm::normalize(n));
        into.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : glm::vec2(0.0f));
    }
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        // A mirroring transform turns the winding over; swap two corners to keep it.
        const std::uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
        if (mirrored)
            into.indices.insert(into.indices.end(), {base + a, base + c, base + b});
        else
            into.indices.insert(into.indices.end(), {base + a, base + b, base + c});
    }
    ++into.version;
}

void MeshBuilder::appendBar(Mesh& into, const glm::vec3& a, const glm::vec3& b, float radius, int slices) {
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    if (length < 1e-6f) return;
    const glm::quat turn = glm::rotation(glm::vec3(0, 1, 0), d / length);
    const glm::mat4 t = glm::translate(glm::mat4(1.0f), (a + b) * 0.5f) * glm::toMat4(turn);
    append(into, *cylinder(radius, length, slices, true), t);
}

}  // namespace engine
