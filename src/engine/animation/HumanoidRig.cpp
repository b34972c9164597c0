/*
 * Turns rig JSON into a validated HumanoidRig and answers questions about its rest pose. Both
 * factories pass through one reader, which takes the slots first because each bone's slot is
 * checked against them, then the bones in file order because a parent is looked up among those
 * already read. The rest-pose methods rely on that order: parent chains run towards earlier bones
 * and so end at the root.
 */
#include "engine/animation/HumanoidRig.h"

#include <algorithm>
#include <limits>

#include "engine/data/JsonReader.h"

namespace engine {

class HumanoidRigReader {
  public:
    static HumanoidRig read(const JsonReader& root) {
        if (!root.isObject()) root.fail("expected an object");
        HumanoidRig rig;
        for (const JsonReader& s : root.items("slots")) {
            const std::string slot = s.asString();
            if (slot.empty()) s.fail("must not be empty");
            if (std::find(rig.slots_.begin(), rig.slots_.end(), slot) != rig.slots_.end())
                s.fail("duplicate slot \"" + slot + "\"");
            rig.slots_.push_back(slot);
        }
        const auto bones = root.items("bones");
        if (bones.empty()) root.at("bones").fail("needs at least one bone");
        // Bones are appended one at a time because readBone searches the rig built so far for
        // duplicate names and for the parent.
        for (const JsonReader& b : bones) rig.bones_.push_back(readBone(b, rig));
        // A parent that is named but not found has already failed, so a negative index here means
        // the field was absent.
        const auto roots = std::count_if(rig.bones_.begin(), rig.bones_.end(),
                                         [](const HumanoidRig::Bone& b) { return b.parent < 0; });
        if (roots != 1) root.at("bones").fail("exactly one bone has no parent, found " + std::to_string(roots));
        return rig;
    }

  private:
    static HumanoidRig::Bone readBone(const JsonReader& b, const HumanoidRig& rig) {
        HumanoidRig::Bone bone;
        bone.name = b.text("name");
        if (bone.name.empty()) b.at("name").fail("must not be empty");
        if (rig.boneIndex(bone.name) >= 0) b.at("name").fail("duplicate bone \"" + bone.name + "\"");
        if (b.has("parent")) {
            const std::string parent = b.text("parent");
            // The bone being read is not in the rig yet, so naming itself as parent fails as well,
            // and no cycle can form.
            bone.parent = rig.boneIndex(parent);
            // Parents first, so whoever builds the hierarchy can do it in one pass.
            if (bone.parent < 0) b.at("parent").fail("no earlier bone named \"" + parent + "\"");
        }
        bone.restPosition = b.vec3("position");
        bone.shape = readShape(b.at("shape"));
        bone.slot = b.text("slot");
        if (std::find(rig.slots_.begin(), rig.slots_.end(), bone.slot) == rig.slots_.end())
            b.at("slot").fail("\"" + bone.slot + "\" is not one of the rig's slots");
        return bone;
    }

    static HumanoidRig::Shape readShape(const JsonReader& s) {
        using Kind = HumanoidRig::ShapeKind;
        constexpr double kMin = 1e-3, kMax = 10.0;
        HumanoidRig::Shape shape;
        const std::string type = s.choice("type", {"capsule", "sphere", "box"});
        if (type == "box") {
            shape.kind = Kind::Box;
            shape.size = s.vec3("size");
            // The smallest extent decides, so one flat side is enough to refuse the box: {1, 1,
            // 0.0005} fails.
            if (std::min({shape.size.x, shape.size.y, shape.size.z}) < kMin)
                s.at("size").fail("sizes must be positive");
        } else {
            shape.kind = type == "capsule" ? Kind::Capsule : Kind::Sphere;
            shape.radius = static_cast<float>(s.number("radius", kMin, kMax));
            if (shape.kind == Kind::Capsule) {
                shape.height = static_cast<float>(s.number("height", kMin, kMax));
                // A radius of 0.25 needs a height of at least 0.5; at exactly 0.5 the capsule is a
                // sphere.
                if (shape.height < 2.0f * shape.radius)
                    s.at("height").fail("a capsule is at least as tall as it is wide");
            }
        }
        shape.offset = s.vec3("offset", glm::vec3(0.0f));
        return shape;
    }
};

HumanoidRig HumanoidRig::fromFile(const std::filesystem::path& file) {
    return HumanoidRigReader::read(JsonReader(JsonReader::parseFile(file), file.string()));
}

HumanoidRig HumanoidRig::fromText(const std::string& text, const std::string& name) {
    return HumanoidRigReader::read(JsonReader(JsonReader::parseText(text, name), name));
}

// Returns -1 for an unknown name, which the reader uses both to detect duplicates and to reject
// missing parents.
int HumanoidRig::boneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Adds up rest positions from the bone to the root. Plain addition is enough because rest
// rotations are the identity. A negative index gives the origin.
glm::vec3 HumanoidRig::restModelPosition(int bone) const {
    glm::vec3 p(0.0f);
    for (int b = bone; b >= 0; b = bones_[static_cast<std::size_t>(b)].parent)
        p += bones_[static_cast<std::size_t>(b)].restPosition;
    return p;
}

// Takes the lowest bottom edge over the shapes: a capsule of height 0.8 centred at y 0.5 reaches
// down to 0.1. With no bones the result stays at the largest float.
float HumanoidRig::restLowestPoint() const {
    float lowest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Shape& s = bones_[i].shape;
        const float centre = restModelPosition(static_cast<int>(i)).y + s.offset.y;
        const float halfHeight = s.kind == ShapeKind::Box       ? s.size.y * 0.5f
                                 : s.kind == ShapeKind::Capsule ? s.height * 0.5f
                                                                : s.radius;
        lowest = std::min(lowest, centre - halfHeight);
    }
    return lowest;
}

}  // namespace engine
