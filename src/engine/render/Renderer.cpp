/*
 * Turns a runtime's scene into one frame through GL, gathering everything on the CPU before the
 * first mesh is drawn. render() has collect() list the drawable meshes, groups them into batches
 * of instances for the sun and for the camera, and uploads both groups into one shared buffer. The
 * shadow map is then redrawn if its signature changed, and the opaque, see-through and sprite
 * passes follow in that order. The passes lean on GL state and on the program set by the step
 * before, so their order matters. The place of the surfaces' instances in the buffer depends on
 * how many shadow instances precede them.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>
#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Runtime.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/SurfacePatterns.h"

namespace engine {

namespace {

// Like the two setters below, this writes to the program in use, so p.use() must have come first.
// A name the program lacks gives location -1, which GL ignores without an error.
void setMat4(ShaderProgram& p, const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(p.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void setVec3(ShaderProgram& p, const char* name, const glm::vec3& v) {
    glUniform3fv(p.uniform(name), 1, glm::value_ptr(v));
}
void setVec4(ShaderProgram& p, const char* name, const glm::vec4& v) {
    glUniform4fv(p.uniform(name), 1, glm::value_ptr(v));
}

// The sun when the scene has none: high and a little behind the usual camera.
const glm::vec3 kDefaultSun = glm::normalize(glm::vec3(0.4f, -1.0f, 0.5f));

}  // namespace

// The depth and sprite programs do not depend on the surface patterns and are built once; the lit
// pair goes through buildLit() so that render() can rebuild it later. The buffer gets only a name
// here, its storage comes from uploadInstances().
Renderer::Renderer(GlslDialect dialect, const ViewQuality& quality)
    : dialect_(dialect),
      shadowTaps_(quality.shadowTaps),
      depth_(
          std::make_unique<ShaderProgram>(dialect, ShaderSources::depthVertex, ShaderSources::depthFragment, "depth")),
      sprite_(std::make_unique<ShaderProgram>(dialect, ShaderSources::spriteVertex, ShaderSources::spriteFragment,
                                              "sprite")),
      shadow_(quality.shadowMapSize) {
    buildLit();
    glGenBuffers(1, &instanceBuffer_);
}

Renderer::~Renderer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// All four pointers are set by the constructor, so none is null here; a program that failed to
// compile or link makes render() show the blank frame.
bool Renderer::ready() const { return lit_->valid() && litSolid_->valid() && depth_->valid() && sprite_->valid(); }

// The revision is stored whether or not the programs link, so a pattern that fails to compile is
// not tried again each frame, only once the registered patterns change.
void Renderer::buildLit() {
    litPatterns_ = SurfacePatterns::revision();
    lit_ = std::make_unique<ShaderProgram>(dialect_, ShaderSources::litVertex,
                                           ShaderSources::litFragment(shadowTaps_).c_str(), "lit");
    litSolid_ = std::make_unique<ShaderProgram>(dialect_, ShaderSources::litVertex,
                                                ShaderSources::litFragment(shadowTaps_, false).c_str(), "lit solid");
}

// Each Draw keeps a pointer into meshes_, and batchShadows() may fetch further meshes while those
// pointers are held, so cache entries have to stay at their addresses for the rest of the frame.
void Renderer::collect(Runtime& runtime, glm::vec3 eye) {
    opaque_.clear();
    transparent_.clear();
    for (MeshRenderer* r : runtime.findAll<MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || !r->mesh || r->mesh->indices.empty()) continue;
        const Material& m = r->drawnMaterial();
        // Id 0 stands for an unknown name, and batchSurfaces() passes it on as it is. Remembering
        // the name keeps the warning to one per pattern instead of one per mesh and frame.
        if (!m.pattern.empty() && SurfacePatterns::id(m.pattern) == 0 &&
            std::find(warnedPatterns_.begin(), warnedPatterns_.end(), m.pattern) == warnedPatterns_.end()) {
            warnedPatterns_.push_back(m.pattern);
            Log::warning("Unknown material pattern '" + m.pattern + "'; drawing it plain");
        }
        const MeshCache::Gpu& gpu = meshes_.get(r->mesh);
        if (gpu.indexCount == 0) continue;
        const glm::mat4 model = r->transform().localToWorld();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(gpu.centre, 1.0f));
        // The columns of the model matrix are its scaled axes. Taking the longest lets the sphere
        // cover uneven scaling: scales of 1, 3 and 2 on a radius of 0.5 give 1.5.
        const float scale = std::max(
            {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
        Draw d{r, &gpu, model, glm::length(centre - eye), centre, gpu.radius * scale};
        (m.transparent ? transparent_ : opaque_).push_back(d);
    }
    // Blending depends on order, so the farthest goes first; the depth test settles the opaque
    // ones. The distance is to the sphere's centre, so a mesh is sorted as a whole and not by
    // triangle.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
    // Counted before culling, so these include meshes that batchSurfaces() then skips.
    stats_.opaque = static_cast<int>(opaque_.size());
    stats_.transparent = static_cast<int>(transparent_.size());
}

void Renderer::render(Runtime& runtime, glm::ivec2 size, std::uint32_t framebuffer) {
    stats_ = {};
    // Pruning has to come before collect(), which takes pointers to the cache's entries.
    meshes_.prune();
    // Done ahead of the ready() test below, since the rebuilt programs may fail to link and must
    // not be used then.
    if (litPatterns_ != SurfacePatterns::revision()) buildLit();
    Camera* camera = Camera::main();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (!camera || !ready()) {
        glClearColor(kNoCameraColour.r, kNoCameraColour.g, kNoCameraColour.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    stats_.drewScene = true;
    const glm::vec3 eye = camera->transform().position();
    collect(runtime, eye);

    // One light at most lights the scene: the first active one found. Without one, the default sun
    // and fixed colours stand in and no shadows are cast.
    Light* light = nullptr;
    for (Light* l : runtime.findAll<Light>())
        if (l->isActiveAndEnabled()) {
            light = l;
            break;
        }
    const glm::vec3 sun = light ? glm::normalize(light->direction()) : kDefaultSun;
    // The tests stop at the first that fails, so the depth texture is not asked for until a light
    // wants shadows. If it is refused, the frame is drawn without them.
    const bool shadows = light && light->shadows && light->shadowStrength > 0.0f && shadow_.ensure();
    glm::mat4 lightViewProjection(1.0f);
    // Cleared even when shadows are off: uploadInstances() and drawSurfaces() use the number of
    // shadow instances as the surfaces' offset, and old ones would still be uploaded.
    shadowBatches_.clear();
    if (shadows) {
        lightViewProjection = ShadowMap::fit(*camera, size, sun, light->shadowDistance, shadow_.size());
        batchShadows(lightViewProjection);
    }
    shadowsOn_ = shadows;
    const Frustum view(camera->viewProjection(size));
    batchSurfaces(view);
    // Both groups go up together before any drawing, because the upload replaces the whole buffer.
    uploadInstances();
    if (shadows) {
        // An equal signature means the texture already holds this result. The shadow instances
        // were uploaded all the same, so the surfaces' offset does not depend on this choice.
        DrawSignature casters = shadowSignature(lightViewProjection);
        if (casters != shadowDrawn_) {
            depth_->use();
            setMat4(*depth_, "uMatrix", lightViewProjection);
            drawShadows();
            shadowDrawn_ = std::move(casters);
            stats_.shadowMapDrawn = true;
        }
    }

    // Drawing the shadow map binds its own target, so the frame's framebuffer and viewport are set
    // again.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    const glm::vec4 clear = camera->clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // glClear leaves depth untouched while depth writes are off, so the mask is set first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes wind so that cross(b - a, c - a) points out; in this left-handed view that turns
    // clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    const glm::mat4 shadowMatrix = ShadowMap::toTexture(lightViewProjection);
    // Uniform values belong to a program, so both lit programs need the full set.
    for (ShaderProgram* p : {litSolid_.get(), lit_.get()}) {
        p->use();
        setSceneUniforms(*p, *camera, size, light, shadowMatrix, shadows);
    }
    glDisable(GL_BLEND);
    litSolid_->use();
    // The two opaque calls share out the same range: a batch whose pattern or overlay discards is
    // left for lit_, the others are drawn here, so each is drawn once.
    drawSurfaces(*litSolid_, 0, opaqueBatches_, Patterns::Solid);
    lit_->use();
    drawSurfaces(*lit_, 0, opaqueBatches_, Patterns::Discarding);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the frame stays opaque: alpha 0.25 over 1 gives 0.25 +
    // 0.75 = 1, where the colour factors would give 0.0625 + 0.75 = 0.8125.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still tested against the opaque depth but do not write their own,
    // so they cannot cut out what is blended after them.
    glDepthMask(GL_FALSE);
    drawSurfaces(*lit_, opaqueBatches_, surfaceBatches_.batches().size(), Patterns::All);
    drawSprites(runtime, *camera, camera->viewProjection(size));
    // Besides tidying up for later drawing, this lets the next frame's clear reach the depth
    // buffer, including the blank frame's, which does not set the mask itself.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Casters are tested against the sun's box and not the camera's view, since a mesh off screen can
// throw a shadow into it. See-through meshes cast none. A mesh outside both volumes adds two to
// stats_.culled.
void Renderer::batchShadows(const glm::mat4& lightViewProjection) {
    const Frustum sunView(lightViewProjection);
    for (const Draw& d : opaque_) {
        if (!d.renderer->castShadows) continue;
        if (!sunView.mayContain(d.centre, d.radius)) {
            ++stats_.culled;
            continue;
        }
        InstanceBatches::Key key;
        const auto& standIn = d.renderer->shadowMesh;
        key.mesh = standIn && !standIn->indices.empty() ? &meshes_.get(standIn) : d.gpu;
        key.doubleSided = d.renderer->drawnMaterial().doubleSided;
        // Only the matrix matters for depth; white fills the colours because both passes share one
        // instance layout. Pattern fields keep their defaults in the key, so they do not split
        // casters into more batches.
        shadowBatches_.add(key, {d.model, glm::vec4(1.0f), glm::vec4(1.0f)});
        ++stats_.shadowCasters;
    }
    shadowBatches_.finish();
}

void Renderer::batchSurfaces(const Frustum& view) {
    surfaceBatches_.clear();
    auto add = [&](const Draw& d, bool transparent) {
        if (!view.mayContain(d.centre, d.radius)) {
            ++stats_.culled;
            return;
        }
        const Material& m = d.renderer->drawnMaterial();
        InstanceBatches::Key key;
        key.mesh = d.gpu;
        key.pattern = SurfacePatterns::id(m.pattern);
        key.patternScale = m.patternScale;
        key.overlay = SurfacePatterns::id(d.renderer->overlayPattern);
        key.unlit = m.unlit;
        key.doubleSided = m.doubleSided;
        // With shadows off the flag is false for every mesh, so renderers that differ only in this
        // setting get equal keys.
        key.receiveShadows = shadowsOn_ && d.renderer->receiveShadows;
        glm::vec4 color = m.color;
        // Blending is off for opaque surfaces, so a material colour with alpha 0.5 would otherwise
        // hand that alpha on to be written into the frame.
        if (!transparent) color.a = 1.0f;
        surfaceBatches_.add(key, {d.model, color, m.secondaryColor}, transparent);
    };
    for (const Draw& d : opaque_) add(d, false);
    // Read between the two loops, this is the border drawSurfaces() is given: with 5 opaque
    // batches, 0 to 4 are opaque and see-through ones start at 5. A see-through draw must
    // therefore not join an opaque batch.
    opaqueBatches_ = surfaceBatches_.batches().size();
    for (const Draw& d : transparent_) add(d, true);
    surfaceBatches_.finish();
}

// Lays the shadow instances at the start of the buffer and the surfaces' right behind: after 10
// casters, the first surface is instance 10. Both batch lists must be finished by now.
void Renderer::uploadInstances() {
    using Instance = InstanceBatches::Instance;
    const std::size_t shadowBytes = shadowBatches_.instances().size() * sizeof(Instance);
    const std::size_t surfaceBytes = surfaceBatches_.instances().size() * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each frame lets the driver keep drawing from the last one meanwhile.
    instanceBufferBytes_ = std::max(instanceBufferBytes_, shadowBytes + surfaceBytes);
    // The size only grows, up to the largest frame so far, so a smaller frame leaves the tail
    // unused.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBufferBytes_), nullptr, GL_STREAM_DRAW);
    if (shadowBytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(shadowBytes), shadowBatches_.instances().data());
    if (surfaceBytes)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(shadowBytes), static_cast<GLsizeiptr>(surfaceBytes),
                        surfaceBatches_.instances().data());
}

// The program must be in use already. firstInstance is where the batch's group starts in the
// buffer and batch.first counts within that group: 10 and 4 put the attributes at instance 14. The
// offset goes into the attribute pointers because GL 3.3 and ES 3.0 have no draw call that takes a
// base instance.
void Renderer::drawBatch(const InstanceBatches::Batch& batch, std::size_t firstInstance) {
    using Instance = InstanceBatches::Instance;
    glBindVertexArray(batch.key.mesh->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The instance attributes belong to the mesh's vertex array: point them at this batch's run.
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const std::size_t at = (firstInstance + batch.first) * sizeof(Instance);
    // A mat4 attribute fills four locations, one per 16-byte column, so the matrix takes 3 to 6
    // and the colours 7 and 8. These must match the vertex shaders and the layout of Instance.
    const std::size_t offsets[6] = {0, 16, 32, 48, offsetof(Instance, color), offsetof(Instance, secondaryColor)};
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(3 + i);
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(at + offsets[i]));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(3 + i, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, batch.key.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    ++stats_.drawCalls;
    // For example, 36 indices and 10 instances count as 12 * 10 = 120 triangles.
    stats_.triangles += static_cast<long>(batch.key.mesh->indexCount / 3) * static_cast<long>(batch.count);
}

// Expects depth_ in use with uMatrix set, as render() leaves it, and the instances uploaded.
void Renderer::drawShadows() {
    shadow_.begin();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // A closed surface's nearest point to the sun is on a face turned towards it: the faces turned
    // away are left out, as in the view. Two-sided ones cast from both.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths a little away from the sun, more on steep slopes, so that a lit
    // surface does not shadow itself through rounding.
    glPolygonOffset(1.5f, 3.0f);
    bool culling = false;
    glDisable(GL_CULL_FACE);
    for (const InstanceBatches::Batch& b : shadowBatches_.batches()) {
        // `culling` mirrors the GL state. Being equal to doubleSided means the state is wrong for
        // this batch, so GL is called only when the sidedness changes.
        if (b.key.doubleSided == culling) {
            culling = !b.key.doubleSided;
            if (culling)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
        }
        drawBatch(b, 0);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

DrawSignature Renderer::shadowSignature(const glm::mat4& lightViewProjection) const {
    DrawSignature s;
    s.add(lightViewProjection);
    for (const InstanceBatches::Batch& b : shadowBatches_.batches()) {
        s.add(b.key.mesh->serial);
        s.add(b.key.doubleSided);
        s.add(b.count);
        for (std::size_t i = b.first; i < b.first + b.count; ++i) s.add(shadowBatches_.instances()[i].model);
    }
    return s;
}

// `p` must be in use. `shadows` is true only when there is a light, which is why light is read
// without a test wherever shadows is checked.
void Renderer::setSceneUniforms(ShaderProgram& p, const Camera& camera, glm::ivec2 size, const Light* light,
                                const glm::mat4& shadowMatrix, bool shadows) {
    setMat4(p, "uViewProjection", camera.viewProjection(size));
    setMat4(p, "uShadowMatrix", shadowMatrix);
    setVec3(p, "uCameraPosition", camera.transform().position());
    setVec3(p, "uLightDirection", light ? glm::normalize(light->direction()) : kDefaultSun);
    setVec3(p, "uLightColor", light ? light->color * light->intensity : glm::vec3(0.9f));
    setVec3(p, "uSkyAmbient", light ? light->skyAmbient : glm::vec3(0.45f));
    setVec3(p, "uGroundAmbient", light ? light->groundAmbient : glm::vec3(0.3f));
    glUniform1f(p.uniform("uShadowStrength"), shadows ? light->shadowStrength : 0.0f);
    const auto mapSize = static_cast<float>(shadow_.size());
    glUniform1f(p.uniform("uShadowTexel"), 1.0f / mapSize);
    // The width of a shadow texel in world units, taking the sun's box as twice the shadow
    // distance across: a distance of 50 on a 2048 map gives 100 / 2048, about 0.049, and an offset
    // of about 0.073.
    const float texelWorld = shadows ? 2.0f * light->shadowDistance / mapSize : 0.0f;
    glUniform1f(p.uniform("uShadowNormalOffset"), texelWorld * 1.5f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());
    glUniform1i(p.uniform("uShadowMap"), 0);
    // Distant ground melts into the sky colour instead of ending in a hard edge.
    setVec4(p, "uFogColor", glm::vec4(glm::vec3(camera.clearColor), 0.55f));
    // Scales with the far plane: a farClip of 200 gives a range from 30 to 120.
    glUniform2f(p.uniform("uFogRange"), camera.farClip * 0.15f, camera.farClip * 0.6f);
}

// Draws batches from `from` up to but not including `to`, with `p` already in use. The surfaces'
// instances lie behind the shadow ones, hence firstInstance.
void Renderer::drawSurfaces(ShaderProgram& p, std::size_t from, std::size_t to, Patterns which) {
    const std::size_t firstInstance = shadowBatches_.instances().size();
    // Null until a batch is drawn, so the first one sends every value, whatever an earlier call
    // left in the program or the cull state. Skipped batches do not update it, as their values
    // were not sent.
    const InstanceBatches::Key* last = nullptr;
    for (std::size_t i = from; i < to; ++i) {
        const InstanceBatches::Batch& b = surfaceBatches_.batches()[i];
        const InstanceBatches::Key& k = b.key;
        const bool discards = SurfacePatterns::discards(k.pattern) || SurfacePatterns::discards(k.overlay);
        if ((which == Patterns::Solid && discards) || (which == Patterns::Discarding && !discards)) continue;
        // Only what changed from the batch before is sent again.
        if (!last || k.doubleSided != last->doubleSided) {
            if (k.doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
        }
        if (!last || k.pattern != last->pattern) glUniform1i(p.uniform("uPattern"), k.pattern);
        if (!last || k.patternScale != last->patternScale) glUniform1f(p.uniform("uPatternScale"), k.patternScale);
        if (!last || k.overlay != last->overlay) glUniform1i(p.uniform("uOverlay"), k.overlay);
        if (!last || k.unlit != last->unlit) glUniform1i(p.uniform("uUnlit"), k.unlit ? 1 : 0);
        if (!last || k.receiveShadows != last->receiveShadows)
            glUniform1i(p.uniform("uReceiveShadows"), k.receiveShadows ? 1 : 0);
        drawBatch(b, firstInstance);
        last = &k;
    }
}

// Relies on render() having set blending on and depth writes off. The geometry is rebuilt each
// frame because strips and billboards turn to face the camera.
void Renderer::drawSprites(Runtime& runtime, const Camera& camera, const glm::mat4& viewProjection) {
    const glm::vec3 eye = camera.transform().position();
    lines_.clear();
    for (LineRenderer* line : runtime.findAll<LineRenderer>()) {
        if (!line->isActiveAndEnabled() || line->positions.size() < 2) continue;
        std::vector<glm::vec3> world;
        if (!line->useWorldSpace) {
            world.reserve(line->positions.size());
            for (const glm::vec3& p : line->positions) world.push_back(line->transform().transformPoint(p));
        }
        // Points already in world space are used in place; only local ones are copied into
        // `world`.
        const std::vector<glm::vec3>& points = line->useWorldSpace ? line->positions : world;
        // Sprites blend in the order they are added: the rim first, the strip over it.
        if (line->outlineWidth > 0.0f) {
            // The outline shows on both sides, so it counts twice: a strip 0.2 wide with an
            // outline of 0.05 gets a rim 0.3 wide.
            const float rim = 2.0f * line->outlineWidth;
            lines_.addStrip(points, line->startWidth + rim, line->endWidth + rim, line->outlineColor,
                            line->outlineColor, eye);
        }
        lines_.addStrip(points, line->startWidth, line->endWidth, line->startColor, line->endColor, eye);
    }
    particles_.clear();
    // All billboards share the camera's axes, so they lie parallel to the screen and need no
    // turning one by one.
    const glm::vec3 right = camera.transform().right(), up = camera.transform().up();
    for (ParticleSystem* system : ParticleSystem::live()) {
        if (!system->isActiveAndEnabled()) continue;
        for (const Particle& p : system->particles())
            particles_.addBillboard(p.position, system->sizeAt(p), system->colorAt(p), right, up);
    }
    stats_.spriteVertices = static_cast<int>(lines_.vertices().size() + particles_.vertices().size());
    if (stats_.spriteVertices == 0) return;
    glDisable(GL_CULL_FACE);
    sprite_->use();
    setMat4(*sprite_, "uViewProjection", viewProjection);
    // One program serves both kinds, told apart by uRound. Strips are drawn first, so particles
    // blend over them.
    glUniform1i(sprite_->uniform("uRound"), 0);
    lines_.draw();
    glUniform1i(sprite_->uniform("uRound"), 1);
    particles_.draw();
}

}  // namespace engine
