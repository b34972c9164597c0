#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawSignature.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/MeshCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/ViewQuality.h"

namespace engine {

class Runtime;
class Camera;
class Light;
class MeshRenderer;
class Frustum;

// Draws the runtime's scene through the main camera: the sun's shadow map, opaque meshes,
// see-through meshes from far to near, then line strips and particles. Needs a current GL context.
class Renderer {
  public:
    // What a frame shows while there is no camera to draw from (start-up, between scenes).
    static constexpr glm::vec3 kNoCameraColour{0.08f, 0.08f, 0.1f};

    struct Stats {
        int opaque = 0, transparent = 0, shadowCasters = 0, spriteVertices = 0;
        int culled = 0;               // surfaces and casters skipped as out of the camera's or the sun's view
        int drawCalls = 0;            // of meshes, shadows included: one per batch of instances
        long triangles = 0;           // sent to be drawn, shadows included
        bool drewScene = false;       // from a camera, not the blank of a frame without one
        bool shadowMapDrawn = false;  // false when the last frame's map still held
    };

    explicit Renderer(GlslDialect dialect, const ViewQuality& quality = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool ready() const;
    // Draws into `framebuffer` (already sized `size`).
    void render(Runtime& runtime, glm::ivec2 size, std::uint32_t framebuffer);
    const Stats& stats() const { return stats_; }

  private:
    struct Draw {
        MeshRenderer* renderer;
        const MeshCache::Gpu* gpu;
        glm::mat4 model;
        float distance;
        glm::vec3 centre;  // of its bounding sphere, in world space
        float radius;
    };

    void buildLit();  // with the surface patterns registered now
    void collect(Runtime& runtime, glm::vec3 eye);
    void batchShadows(const glm::mat4& lightViewProjection);
    void batchSurfaces(const Frustum& view);
    void uploadInstances();
    void drawBatch(const InstanceBatches::Batch& batch, std::size_t firstInstance);
    void drawShadows();
    // What the shadow map would be drawn from this frame: the sun's matrix and every caster.
    DrawSignature shadowSignature(const glm::mat4& lightViewProjection) const;
    // Which of a run of batches a program draws: those whose patterns never discard, the others, or all.
    enum class Patterns { Solid, Discarding, All };
    void drawSurfaces(ShaderProgram& p, std::size_t from, std::size_t to, Patterns which);
    void setSceneUniforms(ShaderProgram& p, const Camera& camera, glm::ivec2 size, const Light* light,
                          const glm::mat4& shadowMatrix, bool shadows);
    void drawSprites(Runtime& runtime, const Camera& camera, const glm::mat4& viewProjection);

    GlslDialect dialect_;
    int shadowTaps_;
    // lit_ draws every pattern; litSolid_ leaves out those that discard, so it tests depth before
    // shading and hidden fragments cost nothing.
    std::unique_ptr<ShaderProgram> lit_, litSolid_, depth_, sprite_;
    std::uint64_t litPatterns_ = 0;  // the surface patterns' revision lit_ was built with
    MeshCache meshes_;
    ShadowMap shadow_;
    SpriteBatch lines_, particles_;
    std::vector<Draw> opaque_, transparent_;
    InstanceBatches shadowBatches_, surfaceBatches_;
    std::size_t opaqueBatches_ = 0;     // surfaceBatches_ up to here are opaque, the rest see-through
    std::uint32_t instanceBuffer_ = 0;  // the shadow instances, then the surfaces'
    std::size_t instanceBufferBytes_ = 0;
    std::vector<std::string> warnedPatterns_;
    Stats stats_;
    bool shadowsOn_ = false;
    // What the shadow map holds. Drawing it is a fifth of a frame on a software rasteriser, and
    // while nothing that casts moves and the sun's box stays put, it would come out the same.
    DrawSignature shadowDrawn_;
};

}  // namespace engine
