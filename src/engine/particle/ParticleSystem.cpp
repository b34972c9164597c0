/*
 * Spawns, moves and removes the particles of one emitter. A simulation step ages and culls the
 * existing particles before it emits, so the dead free room under maxParticles and a newborn first
 * moves on the next step. Enabled emitters also register in one shared list, which live() returns
 * by reference, so enabling or disabling any emitter changes it under a caller iterating over it.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace engine {

void ParticleSystem::onStart() {
    if (playOnStart) play();
}

void ParticleSystem::play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    emit(burst);
}

void ParticleSystem::stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) spawn();
}

void ParticleSystem::spawn() {
    const Transform& t = transform();
    // A direction inside the cone: uniform in solid angle about local up.
    const float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    const float z = glm::mix(1.0f, cosMax, random_.value());
    const float a = random_.value() * glm::two_pi<float>();
    // Rounding could push 1 - z * z just below zero, and the square root would then be NaN.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const glm::vec3 local(r * std::cos(a), z, r * std::sin(a));
    const glm::vec3 dir = t.transformDirection(local);

    Particle p;
    p.position = t.position() + dir * (startRadius * random_.value());
    p.velocity = dir * speed * (1.0f - speedJitter * random_.value());
    p.lifetime = std::max(1e-3f, lifetime * (1.0f - lifetimeJitter * random_.value()));
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0.0f) return;
    // Clamped at zero because a drag * dt above 1 would otherwise reverse the velocity.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep + gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    cycleTime_ += dt;
    const float cycle = std::max(1e-3f, duration);
    // Only the part of the step before the cycle's end emits: with a cycle of 1 and cycleTime_ at
    // 1.02 after a dt of 0.05, 0.03 seconds count.
    const float emitting = std::min(dt, std::max(0.0f, dt - (cycleTime_ - cycle)));
    rateCarry_ += rate * emitting;
    // The fraction is carried over, so low rates still emit: rate 10 at dt 0.016 adds 0.16 a step
    // and yields one particle on the seventh.
    const int due = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(due);
    emit(due);
    if (cycleTime_ >= cycle) {
        if (looping) {
            cycleTime_ -= cycle;
            emit(burst);
        } else {
            playing_ = false;
        }
    }
}

namespace {
std::vector<ParticleSystem*>& liveSystems() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::live() { return liveSystems(); }

void ParticleSystem::onEnable() { liveSystems().push_back(this); }

void ParticleSystem::onDisable() {
    auto& systems = liveSystems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

}  // namespace engine
