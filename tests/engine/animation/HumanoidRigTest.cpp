/*
 * Checks the shipped humanoid rig's proportions and axes, then feeds the rig loader small broken
 * rigs and checks the error it throws for each. The first test works on humanoid.json and derives
 * the body's height from rest positions and shapes. The second builds its JSON in memory, so it
 * does not depend on the shipped data.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/HumanoidRig.h"
#include "engine/animation/ShippedAnimation.h"
#include "engine/data/AssetError.h"

using engine::HumanoidRig;

namespace {

TEST(HumanoidRig, ShippedRigStandsAboutOnePointEightTallWithItsFeetOnTheGround) {
    const HumanoidRig rig = HumanoidRig::fromFile(animation_test::shippedAnimation("humanoid.json"));
    ASSERT_GE(rig.boneIndex("Hips"), 0);
    // A parent of -1 marks the root, so Hips must be the bone from which the others hang.
    EXPECT_EQ(rig.bones()[static_cast<std::size_t>(rig.boneIndex("Hips"))].parent, -1);
    for (const char* bone : {"Hips", "Spine", "Chest", "Neck", "Head", "UpperArm.L", "LowerArm.L", "UpperArm.R",
                             "LowerArm.R", "UpperLeg.L", "LowerLeg.L", "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R"})
        EXPECT_GE(rig.boneIndex(bone), 0) << bone;
    EXPECT_NEAR(rig.restLowestPoint(), 0.0f, 1e-4f);

    float top = 0.0f;
    for (std::size_t i = 0; i < rig.bones().size(); ++i) {
        const auto& b = rig.bones()[i];
        const float y = rig.restModelPosition(static_cast<int>(i)).y + b.shape.offset.y;
        // A shape's centre is the joint's rest height plus the shape offset, and only spheres add
        // their radius. A sphere on a joint at 1.6 with offset 0.1 and radius 0.1 reaches 1.8; the
        // check below accepts 1.75 to 1.85.
        top = std::max(top, y + (b.shape.kind == HumanoidRig::ShapeKind::Sphere ? b.shape.radius : 0.0f));
    }
    EXPECT_NEAR(top, 1.8f, 0.05f);
    // Left is -x, right +x, and the feet reach forward (+z).
    EXPECT_LT(rig.restModelPosition(rig.boneIndex("UpperArm.L")).x, 0.0f);
    EXPECT_GT(rig.restModelPosition(rig.boneIndex("UpperArm.R")).x, 0.0f);
    EXPECT_GT(rig.bones()[static_cast<std::size_t>(rig.boneIndex("Foot.L"))].shape.offset.z, 0.0f);
}

TEST(HumanoidRig, ErrorsNameTheFileTheFieldAndTheReason) {
    const std::string hips =
        R"({"name": "Hips", "position": [0, 1, 0], "slot": "skin", "shape": {"type": "sphere", "radius": 0.1}})";
    // The extra text goes straight after the Hips object, so it must bring its own leading comma.
    // Hips is bones[0] and valid, which is why the cases expect their faults at bones[1], or at
    // bones when the list as a whole is wrong.
    auto rig = [&](const std::string& more) {
        return R"({"slots": ["skin", "shirt"], "bones": [)" + hips + more + "]}";
    };
    const struct {
        std::string json;
        std::string field;
        std::string reason;
    } cases[] = {
        {rig(R"(, {"name": "Arm", "parent": "Chest", "position": [0, 0, 0], "slot": "skin",
                  "shape": {"type": "sphere", "radius": 0.1}})"),
         "bones[1].parent", "no earlier bone named \"Chest\""},
        {rig(", " + hips), "bones[1].name", "duplicate"},
        {rig(R"(, {"name": "Head", "parent": "Hips", "position": [0, 0, 0], "slot": "hat",
                  "shape": {"type": "sphere", "radius": 0.1}})"),
         "bones[1].slot", "not one of the rig's slots"},
        {rig(R"(, {"name": "Other", "position": [0, 0, 0], "slot": "skin", "shape": {"type": "sphere", "radius": 0.1}})"),
         "bones", "exactly one bone has no parent"},
        {rig(R"(, {"name": "Leg", "parent": "Hips", "position": [0, 0, 0], "slot": "skin",
                  "shape": {"type": "capsule", "radius": 0.1, "height": 0.1}})"),
         "bones[1].shape.height", "at least as tall"},
        {rig(R"(, {"name": "Foot", "parent": "Hips", "position": [0, 0, 0], "slot": "skin",
                  "shape": {"type": "box", "size": [0.1, 0, 0.2]}})"),
         "bones[1].shape.size", "positive"},
        {rig(R"(, {"name": "Foot", "parent": "Hips", "position": [0, 0, 0], "slot": "skin", "shape": {"type": "cone"}})"),
         "bones[1].shape.type", "not one of"},
    };
    for (const auto& c : cases) {
        try {
            HumanoidRig::fromText(c.json, "rig.json");
            // Reached only when the loader throws nothing. ADD_FAILURE is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.file(), "rig.json");
            EXPECT_EQ(e.field(), c.field) << e.what();
            // File and field must match exactly, but the reason only has to contain the given
            // words, so a message can be reworded around them.
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
