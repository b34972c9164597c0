#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class Camera;

// The sun's depth map. The light's box is fitted around the part of the camera's view that
// lies within the shadow distance, so shadows stay sharp near the camera wherever it goes.
class ShadowMap {
  public:
    static constexpr int kSize = 2048;

    explicit ShadowMap(int size = kSize) : size_(size) {}
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Creates the depth texture on first use (needs a current GL context); false when refused.
    bool ensure();
    // Binds the map for drawing casters into it and clears it.
    void begin() const;
    std::uint32_t texture() const { return texture_; }
    int size() const { return size_; }

    // The light's view-projection. Its centre moves in whole texels so that shadow edges hold
    // still while the camera moves. Pure maths: no GL.
    static glm::mat4 fit(const Camera& camera, glm::ivec2 screen, glm::vec3 lightDirection, float distance,
                         int mapSize = kSize);
    // From the light's clip space to shadow-map texture coordinates and depth (0..1).
    static glm::mat4 toTexture(const glm::mat4& lightViewProjection);

  private:
    int size_;
    std::uint32_t framebuffer_ = 0, texture_ = 0;
};

}  // namespace engine
