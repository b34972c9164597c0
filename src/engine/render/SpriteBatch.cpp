/*
 * Collects coloured quads in a CPU list, six vertices each, and sends the whole list to GL in one
 * draw call. Strips and billboards both append through quad(), in the order they are added. draw()
 * leaves the list as it was, so the caller clears it before building the next frame. The GL
 * objects are made by the first draw that has something to show.
 */
#include "engine/render/SpriteBatch.h"

#include <epoxy/gl.h>

namespace engine {

SpriteBatch::~SpriteBatch() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
}

void SpriteBatch::quad(const SpriteVertex& a0, const SpriteVertex& a1, const SpriteVertex& b0, const SpriteVertex& b1) {
    // The two triangles share the diagonal from a1 to b0 and wind the same way.
    vertices_.insert(vertices_.end(), {a0, a1, b0, a1, b1, b0});
}

void SpriteBatch::addStrip(const std::vector<glm::vec3>& points, float startWidth, float endWidth, glm::vec4 startColor,
                           glm::vec4 endColor, glm::vec3 eye) {
    const std::size_t n = points.size();
    if (n < 2) return;
    std::vector<float> along(n, 0.0f);
    // Distance walked up to each point: segments of 1 and 3 give 0, 1 and 4, so t becomes 0, 0.25
    // and 1 however unevenly the points are spaced.
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float total = along.back();

    std::vector<SpriteVertex> left(n), right(n);
    // Until some point yields a usable side this stays zero, and left and right coincide there,
    // giving the strip no width.
    glm::vec3 lastSide(0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        // Inner points use the line between their two neighbours, which shares the bend between
        // both segments; the end points use their single segment.
        const glm::vec3 tangent = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        glm::vec3 side = glm::cross(tangent, eye - points[i]);
        const float len = glm::length(side);
        // Where the strip points at the eye (or repeats a point) keep the previous side.
        side = len > 1e-8f ? side / len : lastSide;
        lastSide = side;
        // When all the points coincide the total is zero, so t goes by index rather than dividing
        // by it.
        const float t = total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = glm::mix(startWidth, endWidth, t) * 0.5f;
        const glm::vec4 color = glm::mix(startColor, endColor, t);
        left[i] = {points[i] - side * half, color, {t, 0.0f}};
        right[i] = {points[i] + side * half, color, {t, 1.0f}};
    }
    for (std::size_t i = 0; i + 1 < n; ++i) quad(left[i], right[i], left[i + 1], right[i + 1]);
}

void SpriteBatch::addBillboard(glm::vec3 centre, float size, glm::vec4 color, glm::vec3 right, glm::vec3 up) {
    // The square has side `size` only if right and up are unit vectors at right angles.
    const glm::vec3 r = right * (size * 0.5f), u = up * (size * 0.5f);
    quad({centre - r - u, color, {0, 0}}, {centre + r - u, color, {1, 0}}, {centre - r + u, color, {0, 1}},
         {centre + r + u, color, {1, 1}});
}

void SpriteBatch::draw() {
    if (vertices_.empty()) return;
    // The vertex array remembers the layout and the buffer it reads from, so the attributes are
    // described just once.
    if (!vertexArray_) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &vertexBuffer_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        const GLsizei stride = sizeof(SpriteVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The store is allocated anew at each draw, so the list may be of a different length every
    // time.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(SpriteVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
}

}  // namespace engine
