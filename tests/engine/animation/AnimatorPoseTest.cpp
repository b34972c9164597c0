/*
 * Samples the animator's bone poses and compares them with angles and heights worked out by hand.
 * One controller serves the whole group: its Turn clip moves over one second, while the other
 * clips hold a constant yaw, so a blended yaw shows the blend weights directly. Most tests sample
 * a pose straight after setting state and parameters; the last steps a frame and reads the
 * transforms of child entities instead.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimatorTestSupport.h"

using animation_test::AnimatedWorld;

namespace {

// Yaw of a bone's rotation in degrees, for rotations about y only.
float yawOf(const glm::quat& q) {
    // Turns the +z axis and measures where it lands: a yaw of 90 degrees takes it to +x, and
    // atan2(1, 0) gives 90 back. Results lie between -180 and 180.
    const glm::vec3 f = q * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}

// The Line motions are listed with threshold 1 before 0, so the expected blends also need the
// loader or the blend to cope with unsorted thresholds. The Shuffle motions sit at x = -1, 0 and 1
// on the line y = 0.
const char* kPoseController = R"({
  "parameters": [{"name": "go", "type": "bool"}, {"name": "blend", "type": "float"},
                 {"name": "vx", "type": "float"}, {"name": "vy", "type": "float"}],
  "clips": [
    {"name": "turn", "length": 1, "bones": {"arm": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 1, "rotation": [0, 90, 0]}],
                                           "hand": [{"time": 0, "rotation": [0, 0, 0], "position": [0, 0, 0]},
                                                    {"time": 1, "rotation": [0, 0, 0], "position": [0, 2, 0]}]}},
    {"name": "zero", "length": 1, "loop": true, "bones": {"arm": [{"time": 0, "rotation": [0, 0, 0]}]}},
    {"name": "ninety", "length": 1, "loop": true, "bones": {"arm": [{"time": 0, "rotation": [0, 90, 0]}]}},
    {"name": "left", "length": 1, "loop": true, "bones": {"arm": [{"time": 0, "rotation": [0, -60, 0]}]}}
  ],
  "states": [
    {"name": "Turn", "clip": "turn"},
    {"name": "Zero", "clip": "zero"},
    {"name": "Ninety", "clip": "ninety"},
    {"name": "Line", "blend": {"type": "1d", "parameter": "blend",
                               "motions": [{"clip": "ninety", "threshold": 1}, {"clip": "zero", "threshold": 0}]}},
    {"name": "Shuffle", "blend": {"type": "2d", "x": "vx", "y": "vy",
                                  "motions": [{"clip": "zero", "at": [0, 0]}, {"clip": "left", "at": [-1, 0]},
                                              {"clip": "ninety", "at": [1, 0]}]}}
  ],
  "defaultState": "Zero",
  "transitions": [{"from": "Zero", "to": "Ninety", "duration": 1, "conditions": [{"parameter": "go", "is": "true"}]}]
})";

struct PoseWorld : AnimatedWorld {
    PoseWorld() : AnimatedWorld(kPoseController) {}
    // Poses are indexed by a bone's place in the graph's list. An unknown name gives the list's
    // size, which is no valid index, so pass names used in the controller.
    int bone(const std::string& name) const {
        const auto& bones = animator->graph()->bones();
        return static_cast<int>(std::find(bones.begin(), bones.end(), name) - bones.begin());
    }
    engine::Pose pose() const {
        engine::Pose p;
        animator->samplePose(p);
        return p;
    }
};

TEST(AnimatorPose, KeysInterpolateAtKnownTimesAndHoldPastTheEnd) {
    PoseWorld w;
    struct Case {
        double time;
        float yaw;
        float handY;
    };
    for (const Case& c :
         {Case{0.0, 0.0f, 0.0f}, Case{0.25, 22.5f, 0.5f}, Case{0.5, 45.0f, 1.0f}, Case{3.0, 90.0f, 2.0f}}) {
        // The clip is one second long, so the start time equals the key time: 0.25 gives a quarter
        // of 90 degrees and of height 2. At 3.0 the last key holds.
        w.animator->play("Turn", c.time);
        const engine::Pose p = w.pose();
        EXPECT_NEAR(yawOf(p.rotation(w.bone("arm"))), c.yaw, 1e-3f) << c.time;
        ASSERT_TRUE(p.hasPosition(w.bone("hand")));
        EXPECT_NEAR(p.position(w.bone("hand")).y, c.handY, 1e-5f) << c.time;
    }
}

TEST(AnimatorPose, CrossFadeBlendsTheTwoStates) {
    PoseWorld w;
    w.animator->setBool("go", true);
    w.world.frame();  // the fade starts
    w.seconds(0.5);
    const float fade = 0.5f;  // 30 frames of a 1 s fade
    // A frame of the fade is worth 90 / 60 = 1.5 degrees, so a tolerance of 1 still catches a fade
    // that is one frame off.
    EXPECT_NEAR(yawOf(w.pose().rotation(w.bone("arm"))), 90.0f * fade, 1.0f);
}

TEST(AnimatorPose, BlendTreesWeighClipsByTheirParameters) {
    PoseWorld w;
    struct Case {
        const char* state;
        float a, b;  // blend (1D) or vx, vy (2D)
        float yaw;
    };
    // Values outside the thresholds are clamped: -3 gives the pose at 0 and 7 the pose at 1. In
    // 2D, a point that sits exactly on a motion takes that motion's pose alone.
    for (const Case& c :
         {Case{"Line", 0.5f, 0, 45.0f}, Case{"Line", -3.0f, 0, 0.0f}, Case{"Line", 7.0f, 0, 90.0f},
          Case{"Shuffle", -1.0f, 0, -60.0f}, Case{"Shuffle", 1.0f, 0, 90.0f}, Case{"Shuffle", 0.0f, 0, 0.0f}}) {
        w.animator->play(c.state);
        w.animator->setFloat("blend", c.a);
        w.animator->setFloat("vx", c.a);
        w.animator->setFloat("vy", c.b);
        EXPECT_NEAR(yawOf(w.pose().rotation(w.bone("arm"))), c.yaw, 1e-3f) << c.state << " " << c.a;
    }
    // Between two 2D points the nearer one weighs more.
    w.animator->play("Shuffle");
    // The point is 0.2 from "ninety" and 0.8 from "zero", so the yaw must pass the halfway 45
    // without reaching 90.
    w.animator->setFloat("vx", 0.8f);
    const float yaw = yawOf(w.pose().rotation(w.bone("arm")));
    EXPECT_GT(yaw, 45.0f);
    EXPECT_LT(yaw, 90.0f);
}

TEST(AnimatorPose, ApplyWritesOntoDescendantsNamedAfterBones) {
    PoseWorld w;
    engine::Entity& body = w.world.create("body", w.entity);
    engine::Entity& arm = w.world.create("arm", &body);
    engine::Entity& hand = w.world.create("hand", &arm);
    w.animator->play("Turn", 0.5);
    // Speed zero keeps the time at 0.5 through the frame below, which is needed for the pose to be
    // written to the entities.
    w.animator->setSpeed(0.0f);
    w.world.frame();
    EXPECT_NEAR(yawOf(arm.transform().localRotation()), 45.0f, 1e-3f);
    EXPECT_NEAR(hand.transform().localPosition().y, 1.0f, 1e-5f);
    // No bone is called "body", so it keeps its rotation, and the search has to go through it to
    // find the arm.
    EXPECT_NEAR(yawOf(body.transform().localRotation()), 0.0f, 1e-5f);
}

}  // namespace
