#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The bone hierarchy every humanoid shares, as data: each bone's parent, its rest position in the
// parent's space (rest rotations are the identity, so animation rotations are absolute local ones)
// and the simple solid drawn on it with the paint slot it takes. Building entities and meshes from
// it is the scene's job; this stays plain data so it can be read without a renderer.
//
// Layout: {slots: [name...], bones: [{name, parent?, position: [x,y,z],
//          shape: {type: capsule|sphere|box, radius?, height?, size?, offset?}, slot}]}
// A capsule stands along the bone's local y axis, `height` measured tip to tip. Bones are listed
// parents first and exactly one has no parent.
class HumanoidRig {
  public:
    enum class ShapeKind { Capsule, Sphere, Box };
    struct Shape {
        ShapeKind kind = ShapeKind::Sphere;
        float radius = 0.0f;     // capsule and sphere
        float height = 0.0f;     // capsule
        glm::vec3 size{0.0f};    // box, full extents
        glm::vec3 offset{0.0f};  // centre, in the bone's space
    };
    struct Bone {
        std::string name;
        int parent = -1;  // index of an earlier bone; -1 for the root
        glm::vec3 restPosition{0.0f};
        Shape shape;
        std::string slot;  // one of slots()
    };

    static HumanoidRig fromFile(const std::filesystem::path& file);
    static HumanoidRig fromText(const std::string& text, const std::string& name);

    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<std::string>& slots() const { return slots_; }
    int boneIndex(std::string_view name) const;
    // Where a bone's origin sits in the rig's own space when every bone is at rest.
    glm::vec3 restModelPosition(int bone) const;
    // Height of the lowest point of any bone's shape at rest.
    float restLowestPoint() const;

  private:
    std::vector<Bone> bones_;
    std::vector<std::string> slots_;
    friend class HumanoidRigReader;
};

}  // namespace engine
