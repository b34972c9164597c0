#pragma once
#include <glm/glm.hpp>

#include "engine/render/SurfacePattern.h"

namespace velmora {

// A field's lines as a surface pattern, named "markings", for laying over the turf
// (MeshRenderer::overlayPattern on a plane of the field's size centred on the field): the same
// lines as SportMeshes::fieldMarkings, each shaded by how much of the pixel it covers, so a line
// too far off to fill a pixel fades with distance instead of breaking into dashes.
engine::SurfacePattern pitchMarkings(glm::vec2 size, float lineWidth = 0.12f);

}  // namespace velmora
