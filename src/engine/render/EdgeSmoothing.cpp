/*
 * Redraws a scene texture through the smoothing shader as a single triangle, with no vertex
 * buffer; if the shader program is not valid, draw() leaves the framebuffer untouched.
 */
#include "engine/render/EdgeSmoothing.h"

#include <epoxy/gl.h>

#include "engine/render/ShaderSources.h"

namespace engine {

EdgeSmoothing::EdgeSmoothing(GlslDialect dialect)
    : program_(dialect, ShaderSources::screenVertex, ShaderSources::smoothEdgesFragment, "smoothEdges") {
    // A core context draws nothing without a vertex array bound, even one with no attributes.
    glGenVertexArrays(1, &vertexArray_);
}

EdgeSmoothing::~EdgeSmoothing() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

void EdgeSmoothing::draw(std::uint32_t texture, glm::ivec2 size) {
    if (!ready()) return;
    // These three stay off after the pass, so later drawing that needs them must enable them
    // again.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(program_.uniform("uScene"), 0);
    // The step to the neighbouring texel in texture coordinates: 0.00125 across for a width of
    // 800.
    glUniform2f(program_.uniform("uTexel"), 1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace engine
