#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct SpriteVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 uv;  // (0..1, 0..1) across a quad, for round sprites
};

// Camera-facing geometry rebuilt every frame: line strips and particle billboards, as plain
// triangles. Building is CPU only; draw() uploads and draws (needs a current GL context).
class SpriteBatch {
  public:
    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    void clear() { vertices_.clear(); }
    // A strip through the points, turned to face `eye`; width and colour run from start to end
    // along the strip's length.
    void addStrip(const std::vector<glm::vec3>& points, float startWidth, float endWidth, glm::vec4 startColor,
                  glm::vec4 endColor, glm::vec3 eye);
    // A square of side `size` about `centre`, in the plane of the camera's right and up.
    void addBillboard(glm::vec3 centre, float size, glm::vec4 color, glm::vec3 right, glm::vec3 up);

    const std::vector<SpriteVertex>& vertices() const { return vertices_; }
    void draw();

  private:
    void quad(const SpriteVertex& a0, const SpriteVertex& a1, const SpriteVertex& b0, const SpriteVertex& b1);

    std::vector<SpriteVertex> vertices_;
    std::uint32_t vertexArray_ = 0, vertexBuffer_ = 0;
};

}  // namespace engine
