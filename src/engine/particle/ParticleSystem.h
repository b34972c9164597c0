#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Random.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }  // 0 born … 1 dies
};

// A particle emitter (sparkles, fireworks). It emits bursts and a steady rate from
// its entity's position into a cone about its up axis; particles fly under gravity, change
// colour and size over their life and are drawn as camera-facing round sprites. The particle
// module steps it with the scaled frame time, so effects run the same with or without a view.
class ParticleSystem : public Component {
  public:
    // Emission
    bool playOnStart = false;
    bool looping = false;
    float duration = 1.0f;  // seconds one cycle of rate emission lasts
    float rate = 0.0f;      // particles per second while playing
    int burst = 10;         // emitted at once when a cycle starts
    int maxParticles = 256;
    float coneAngle = 25.0f;   // degrees off the entity's up
    float startRadius = 0.0f;  // particles start within this distance of the entity
    // Motion
    float lifetime = 1.0f;
    float lifetimeJitter = 0.2f;  // fraction of lifetime taken off at random
    float speed = 3.0f;
    float speedJitter = 0.3f;  // fraction of speed taken off at random
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float drag = 0.0f;  // fraction of velocity lost per second
    // Look over life
    glm::vec4 startColor{1.0f, 0.9f, 0.3f, 1.0f};
    glm::vec4 endColor{1.0f, 0.4f, 0.1f, 0.0f};
    float startSize = 0.15f;
    float endSize = 0.05f;

    void play();
    void stop(bool clear = false);  // stops emitting; live particles finish unless cleared
    void emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void setSeed(std::uint64_t seed) { random_.seed(seed); }

    glm::vec4 colorAt(const Particle& p) const { return glm::mix(startColor, endColor, p.life()); }
    float sizeAt(const Particle& p) const { return glm::mix(startSize, endSize, p.life()); }

    // Advances the simulation (the particle module calls this every frame).
    void simulate(float dt);

    // The enabled systems on active objects, in the order they were enabled.
    static const std::vector<ParticleSystem*>& live();
    void onEnable() override;
    void onDisable() override;

    void onStart() override;

  private:
    void spawn();

    std::vector<Particle> particles_;
    Random random_{0x5EED};
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
};

}  // namespace engine
