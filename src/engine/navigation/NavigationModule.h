#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Module.h"
#include "engine/navigation/NavBuildInput.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace engine {

class NavAgent;

// Where a ray along the mesh surface was blocked.
struct NavRayHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // of the blocking edge, in the ground plane
    float fraction = 1.0f;   // along from → to
};

// The navigation service: one baked mesh, a crowd on it, and the NavAgents of the loaded scenes.
// The crowd is stepped once per frame after the components' onFrame (so destinations set there apply
// the same frame), by the scaled frame time: at time scale 0 no agent moves.
//
// Mesh heights come out of the voxel pipeline one cell height above a flat source surface (span tops
// round up); the module removes that lift, so positions in and out are on the source surface.
class NavigationModule : public Module {
  public:
    NavigationModule();
    ~NavigationModule() override;

    // Replaces the mesh and the crowd; every agent joins the new crowd where its entity stands.
    // On failure the old mesh is gone too, the reason is logged, and false comes back.
    bool bake(const NavBuildInput& input);
    void clear();
    bool hasMesh() const { return mesh_ != nullptr; }
    const NavBuildSettings& settings() const { return settings_; }

    // The mesh point nearest `point` within `searchRadius` horizontally (and as much vertically).
    std::optional<glm::vec3> nearestPoint(const glm::vec3& point, float searchRadius = 2.0f) const;
    // Walks a straight line over the mesh from the point nearest `from` toward `to`; returns the
    // first wall crossed, or nothing when the line stays on the mesh.
    std::optional<NavRayHit> raycast(const glm::vec3& from, const glm::vec3& to) const;

    std::size_t agentCount() const { return agents_.size(); }
    // The raw mesh and crowd, for tools and benchmarks; null while nothing is baked.
    dtNavMesh* rawMesh() const { return mesh_.get(); }
    dtCrowd* rawCrowd() const { return crowd_.get(); }

    void onFrame(Runtime& runtime, double dt) override;
    void onSceneUnloaded(Runtime& runtime) override;

  private:
    friend class NavAgent;
    struct MeshFree {
        void operator()(dtNavMesh* p) const;
    };
    struct QueryFree {
        void operator()(dtNavMeshQuery* p) const;
    };
    struct CrowdFree {
        void operator()(dtCrowd* p) const;
    };

    // Agent bookkeeping, called by NavAgent.
    void attach(NavAgent& agent);
    void detach(NavAgent& agent);
    void join(NavAgent& agent);
    void leave(NavAgent& agent);
    bool requestDestination(NavAgent& agent);
    bool placeAgent(NavAgent& agent, const glm::vec3& entityPosition);
    // Drops the crowd's target unless the agent still travels; atOnce also zeroes its velocity.
    void stopAgent(NavAgent& agent, bool atOnce);
    glm::vec3 agentVelocity(const NavAgent& agent) const;
    float pathDistance(const NavAgent& agent) const;
    glm::vec3 goalOf(const NavAgent& agent) const;

    void pushParameters(NavAgent& agent);
    void writeBack(NavAgent& agent, float dt);
    bool snap(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& out, unsigned int& ref) const;
    bool snapFar(const glm::vec3& point, glm::vec3& out, unsigned int& ref) const;

    NavBuildSettings settings_;
    std::unique_ptr<dtNavMesh, MeshFree> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
    std::unique_ptr<dtCrowd, CrowdFree> crowd_;
    std::unique_ptr<dtQueryFilter> filter_;
    float lift_ = 0.0f;        // mesh height above the source surface
    std::uint64_t bakes_ = 1;  // counts the meshes dropped, so an agent's remembered snap knows its mesh
    std::vector<NavAgent*> agents_;
};

}  // namespace engine
