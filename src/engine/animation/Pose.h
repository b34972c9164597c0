#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

// Local bone rotations (and optional positions) sampled from clips, indexed by the graph's
// bone numbering. Samples are accumulated with weights so blend trees and cross-fades share one
// path: rotations are summed hemisphere-aligned and normalised (a weighted nlerp), positions are
// weighted averages. A bone that only some of the blended clips animate takes their pose alone.
class Pose {
  public:
    void reset(std::size_t boneCount);
    std::size_t boneCount() const { return bones_.size(); }

    void addRotation(int bone, const glm::quat& rotation, float weight);
    void addPosition(int bone, const glm::vec3& position, float weight);

    bool hasRotation(int bone) const { return bones_[static_cast<std::size_t>(bone)].rotationWeight > 0.0f; }
    bool hasPosition(int bone) const { return bones_[static_cast<std::size_t>(bone)].positionWeight > 0.0f; }
    glm::quat rotation(int bone) const;
    glm::vec3 position(int bone) const;

  private:
    struct Bone {
        glm::quat rotationSum{0.0f, 0.0f, 0.0f, 0.0f};
        float rotationWeight = 0.0f;
        glm::vec3 positionSum{0.0f};
        float positionWeight = 0.0f;
    };
    std::vector<Bone> bones_;
};

}  // namespace engine
