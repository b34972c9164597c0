#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh with a material at its entity's transform.
class MeshRenderer : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
    // The renderer's own look, used while it draws with no shared material.
    Material material;
    // A look several renderers draw with (a team's kit, the ball of the shop and of play): change
    // it once and every one of them shows the change on the next frame.
    std::shared_ptr<const Material> sharedMaterial;
    // A surface pattern laid over the material's own once it is lit, by the pattern's alpha and
    // unlit itself: lines painted on a turf, whichever pattern the turf has. "" for none.
    std::string overlayPattern;
    // A coarser copy of the mesh for the sun's depth pass, or none to cast the mesh itself: a
    // shadow shows no facets, and every triangle costs a software rasteriser's one setup thread.
    std::shared_ptr<Mesh> shadowMesh;
    bool castShadows = true;
    bool receiveShadows = true;

    const Material& drawnMaterial() const { return sharedMaterial ? *sharedMaterial : material; }
};

}  // namespace engine
