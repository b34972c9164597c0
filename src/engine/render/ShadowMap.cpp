/*
 * Keeps a depth-only framebuffer and works out the matrices that place the world in it. ensure()
 * has to succeed before begin(), which leaves the framebuffer bound and the viewport at the map's
 * size, so the caller sets its own again afterwards. fit() and toTexture() use no GL and no
 * members. The matrix from fit() is the one to draw casters with, and the lookup must use
 * toTexture() of that same matrix, or shadows land away from their casters.
 */
#include "engine/render/ShadowMap.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace engine {

ShadowMap::~ShadowMap() {
    // Zero names mean nothing was built, so destroying an unused map makes no GL call.
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

bool ShadowMap::ensure() {
    // The framebuffer's name doubles as the mark that both objects exist.
    if (framebuffer_) return true;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // 16 bits resolve a few millimetres over the light's depth range, and take half the memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    // Linear filtering with compare mode gives each tap a free 2×2 blend.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Lookups past the border repeat the edge texel instead of wrapping round to the far side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so colour drawing and reading are switched off for this
    // framebuffer.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::warning("Shadow map framebuffer incomplete; drawing without shadows");
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
        // Back to zero, so the destructor does not delete them again and a later call makes a new
        // attempt.
        framebuffer_ = texture_ = 0;
    }
    return ok;
}

void ShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // The clear obeys the depth mask, so depth writes must be on by now.
    glClear(GL_DEPTH_BUFFER_BIT);
}

glm::mat4 ShadowMap::fit(const Camera& camera, glm::ivec2 screen, glm::vec3 lightDirection, float distance,
                         int mapSize) {
    const glm::vec3 dir = glm::normalize(lightDirection);
    const float nearDepth = camera.nearClip;
    const float farDepth = glm::clamp(distance, nearDepth + 0.01f, camera.farClip);
    glm::vec3 corners[8];
    int k = 0;
    for (float depth : {nearDepth, farDepth})
        for (float x : {0.0f, static_cast<float>(screen.x)})
            for (float y : {0.0f, static_cast<float>(screen.y)})
                corners[k++] = camera.screenToWorldPoint({x, y, depth}, screen);
    // The slice is enclosed in a sphere about the mean of its eight corners, because a sphere
    // needs the same box from every light direction. A reach of 3.1 is rounded up to 3.25 below.
    glm::vec3 centre(0.0f);
    for (const glm::vec3& c : corners) centre += c / 8.0f;
    float radius = 0.0f;
    for (const glm::vec3& c : corners) radius = glm::max(radius, glm::length(c - centre));
    // A radius that only changes in steps keeps the texel size steady while the camera turns.
    radius = std::ceil(radius * 4.0f) / 4.0f;

    // With a nearly vertical light, the usual up would be almost parallel to the view direction
    // and lookAt would have no sideways axis.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Casters up to this far behind the view's slice (towards the sun) still throw shadows into it.
    const float behind = radius + 80.0f;
    const glm::mat4 view = glm::lookAtLH(centre - dir * behind, centre, up);
    // With a radius of 20 the eye sits 100 before the centre and depth runs from 0 to 120: the
    // sphere fills 80 to 120, and the first 80 hold casters outside the view.
    const glm::mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, behind + radius);
    glm::mat4 vp = proj * view;

    // Snap the projected world origin onto the texel grid.
    const glm::vec4 origin = vp * glm::vec4(0, 0, 0, 1);
    // Clip space is 2 wide, so one unit is half the map: 1024 texels at 2048. An origin at 307.2
    // texels rounds to 307, and the whole projection shifts by -0.2 / 1024. The projection is
    // orthographic, so w is 1 and a plain translation is enough.
    const float texels = static_cast<float>(mapSize) * 0.5f;
    const glm::vec2 shifted(origin.x * texels, origin.y * texels);
    const glm::vec2 offset = (glm::round(shifted) - shifted) / texels;
    glm::mat4 snap(1.0f);
    snap[3] = glm::vec4(offset, 0.0f, 1.0f);
    return snap * vp;
}

glm::mat4 ShadowMap::toTexture(const glm::mat4& lightViewProjection) {
    // The scale applies first, then the shift: -1 becomes -0.5 and then 0, while 1 becomes 0.5 and
    // then 1.
    const glm::mat4 bias =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return bias * lightViewProjection;
}

}  // namespace engine
