/*
 * Accumulates weighted samples per bone and resolves them only when read, so clips can be added
 * one after another without knowing the total weight. Call reset() first: it sizes the bones and
 * clears the sums, and the other methods index without a bounds check.
 */
#include "engine/animation/Pose.h"

namespace engine {

void Pose::reset(std::size_t boneCount) { bones_.assign(boneCount, Bone{}); }

void Pose::addRotation(int bone, const glm::quat& rotation, float weight) {
    if (weight <= 0.0f) return;
    Bone& b = bones_[static_cast<std::size_t>(bone)];
    // q and -q are the same rotation; summing across hemispheres would cancel them out.
    const glm::quat q = (b.rotationWeight > 0.0f && glm::dot(b.rotationSum, rotation) < 0.0f) ? -rotation : rotation;
    b.rotationSum = b.rotationSum + q * weight;
    b.rotationWeight += weight;
}

void Pose::addPosition(int bone, const glm::vec3& position, float weight) {
    if (weight <= 0.0f) return;
    Bone& b = bones_[static_cast<std::size_t>(bone)];
    b.positionSum += position * weight;
    b.positionWeight += weight;
}

glm::quat Pose::rotation(int bone) const {
    const Bone& b = bones_[static_cast<std::size_t>(bone)];
    if (b.rotationWeight <= 0.0f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Normalising drops the sum's length, so the weights need not add up to 1.
    return glm::normalize(b.rotationSum);
}

glm::vec3 Pose::position(int bone) const {
    const Bone& b = bones_[static_cast<std::size_t>(bone)];
    if (b.positionWeight <= 0.0f) return glm::vec3(0.0f);
    // Positions 2 and 4 with weights 1 and 3 give 14 / 4 = 3.5.
    return b.positionSum / b.positionWeight;
}

}  // namespace engine
