/*
 * Bakes triangles into a Detour tile and builds meshes from such tiles. The input is checked,
 * voxelised, filtered, reduced to a walkable surface, cut by obstacles, shrunk by the agent
 * radius, split into regions, traced into polygons and packed into bytes. Each stage reads the
 * result of the one before it, so their order is fixed, and a failing stage returns an empty
 * result with the reason in the error string. Packing and mesh creation are separate so that a
 * stored tile can skip the voxel work.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

namespace engine {

namespace {

// Recast objects must go back through Recast's own free functions. With these overloads a single
// deleter type serves all the pointers below, and the early returns in bakeTile release whatever
// was built so far.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// A default dtQueryFilter accepts a polygon only when it has at least one included flag, so a
// polygon left at 0 would be invisible to queries.
constexpr unsigned short kWalkableFlag = 1;

rcConfig makeConfig(const NavBuildSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // World sizes become whole voxels, rounded to the cautious side: clearance and radius up,
    // climb down. A radius of 0.5 with cells of 0.3 gives 2 cells, so the surface really shrinks
    // by 0.6.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells, not world units. With cells of 0.3, 64 cells cover 5.76 square
    // units, and changing the cell size changes that area too.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * s.cellSize;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    // The grid size follows from the bounds and the cell size, so both must be set before this
    // call.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

std::string validate(const NavBuildInput& in) {
    const NavBuildSettings& s = in.settings;
    if (in.indices.empty() || in.indices.size() % 3 != 0) return "the walkable triangles are missing or incomplete";
    for (std::uint32_t i : in.indices)
        if (i >= in.vertices.size()) return "a triangle index lies past the vertex list";
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) return "cell size and cell height must be positive";
    if (!(s.agentHeight > 0.0f) || s.agentRadius < 0.0f || s.agentClimb < 0.0f)
        return "agent height must be positive, radius and climb not negative";
    if (s.maxAgents < 1) return "the crowd needs room for at least one agent";
    return {};
}

}  // namespace

std::vector<unsigned char> NavMeshBaker::bakeTile(const NavBuildInput& input, std::string& error) {
    error = validate(input);
    if (!error.empty()) return {};

    // validate has shown that there is at least one index and that it lies within the list, so
    // element 0 exists. The vectors are read as one flat run of x, y, z floats.
    const float* verts = &input.vertices[0].x;
    const int nverts = static_cast<int>(input.vertices.size());
    const int ntris = static_cast<int>(input.indices.size() / 3);
    // Recast takes signed indices, hence the converted copy.
    const std::vector<int> tris(input.indices.begin(), input.indices.end());

    float bmin[3], bmax[3];
    rcCalcBounds(verts, nverts, bmin, bmax);
    rcConfig cfg = makeConfig(input.settings, bmin, bmax);
    rcContext ctx(false);

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "could not allocate the voxel grid";
        return {};
    }
    // Zero is Recast's null area. The next call marks the triangles whose slope is within the
    // limit, which also leaves out faces that point down.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb)) {
        error = "could not rasterise the triangles";
        return {};
    }
    // This filter can make spans walkable, such as a low kerb, while the next two only take
    // walkability away. Running it first lets them judge the spans it added.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "could not build the walkable surface";
        return {};
    }
    // Later stages read only the compact form, so the voxel grid's memory is released early.
    solid.reset();
    // Obstacles are cut out before erosion, so the agent radius keeps agents clear of them too.
    for (const NavBuildInput::Box& box : input.obstacles) {
        const glm::vec3 lo = box.center - box.halfExtents, hi = box.center + box.halfExtents;
        rcMarkBoxArea(&ctx, &lo.x, &hi.x, RC_NULL_AREA, *chf);
    }
    // Erosion comes first so that distances and regions are computed on the shrunken surface, and
    // the regions are grown from the distance field.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "could not partition the walkable surface into regions";
        return {};
    }

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!contours || !poly || !detail ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) ||
        !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        error = "could not build the polygon mesh";
        return {};
    }
    // The stages can finish without a single polygon, for example when a platform is narrower than
    // twice the agent radius and erosion removes it all.
    if (poly->npolys == 0) {
        error = "nothing is walkable (check the triangle winding, the slope and the agent size)";
        return {};
    }
    for (int i = 0; i < poly->npolys; ++i)
        if (poly->areas[i] == RC_WALKABLE_AREA) poly->flags[i] = kWalkableFlag;

    dtNavMeshCreateParams params{};
    // Polygon vertices are stored in cells relative to bmin; cs and ch below let Detour turn them
    // back into world positions.
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the voxel counts of the same names in cfg.
    params.walkableHeight = input.settings.agentHeight;
    params.walkableRadius = input.settings.agentRadius;
    params.walkableClimb = input.settings.agentClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "could not pack the navigation mesh (too many vertices for one tile?)";
        return {};
    }
    // The packed block comes from Detour's allocator, so it is copied into a vector and handed
    // back to dtFree.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

dtNavMesh* NavMeshBaker::meshFrom(const std::vector<unsigned char>& tile, std::string& error) {
    // The mesh owns and frees its own copy, so one baked tile serves any number of meshes.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    dtNavMesh* mesh = data ? dtAllocNavMesh() : nullptr;
    if (data) std::copy(tile.begin(), tile.end(), data);
    // DT_TILE_FREE_DATA makes the mesh release the block with dtFree, which is why it was
    // allocated with dtAlloc. Ownership passes only when init succeeds, so the failure branch
    // frees both; either may be null there.
    if (!mesh || dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        error = "could not initialise the navigation mesh";
        return {};
    }
    return mesh;
}

dtNavMesh* NavMeshBaker::bake(const NavBuildInput& input, std::string& error) {
    const std::vector<unsigned char> tile = bakeTile(input, error);
    return tile.empty() ? nullptr : meshFrom(tile, error);
}

}  // namespace engine
