#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

class Entity;
class Runtime;

// A template of objects: a named recipe that builds a fresh entity tree each time it is
// instantiated. Scenes fill templates from data; game code only instantiates them.
class Prefab {
  public:
    using Build = std::function<Entity&(Runtime&)>;

    Prefab() = default;
    Prefab(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }
    const std::string& name() const { return name_; }

    // Builds a copy placed at a world pose, optionally under a parent (the pose stays in world space).
    Entity& instantiate(Runtime& runtime, const glm::vec3& position = glm::vec3(0.0f),
                        const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), Entity* parent = nullptr) const;

  private:
    std::string name_;
    Build build_;
};

}  // namespace engine
