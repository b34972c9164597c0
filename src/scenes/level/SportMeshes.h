#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Mesh.h"

namespace velmora {

// Meshes for a ball game's set: the field's markings, goal frames and nets, the ball and the
// parts players are built from (game code assembles a player from one entity per part).
class SportMeshes {
  public:
    // A field's line markings as thin quads lifted just above y = 0: touch and goal lines,
    // halfway line, centre circle and spot, penalty and goal areas at both ends. The field runs
    // along x (length) and z (width), centred on the origin. Draw it over a plane of the same size.
    static std::shared_ptr<engine::Mesh> fieldMarkings(glm::vec2 size, float lineWidth = 0.12f);

    // Two posts and a crossbar. The mouth lies in the local xy plane (width along x, posts
    // standing on y = 0); the net hangs back towards +z.
    static std::shared_ptr<engine::Mesh> goalFrame(float width = 7.32f, float height = 2.44f, float postRadius = 0.06f);

    // A ball: a finely tessellated sphere; pair it with the "football" surface pattern.
    static std::shared_ptr<engine::Mesh> ball(float radius = 0.11f);

    // Player parts. Limbs hang from their origin down -y, so turning the part's entity swings
    // the limb about its joint.
    static std::shared_ptr<engine::Mesh> torso(float width = 0.38f, float height = 0.62f, float depth = 0.22f);
    static std::shared_ptr<engine::Mesh> head(float radius = 0.12f);
    static std::shared_ptr<engine::Mesh> limb(float length, float radius);
};

}  // namespace velmora
