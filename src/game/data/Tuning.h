#pragma once
#include <string>

namespace velmora {

// Tuning values the designer may change (assets/tuning.json, which must give every one); the code
// defaults are what a record holds before the file is read.
struct BallTuning {
    float force = 2.0f;
    float cutOff = 45.0f;
    float mass = 0.45f;
    float radius = 0.11f;
    float capsuleHeight = 0.22f;
};

struct SwipeTuning {
    float minDis = 0.1f;
    float lineThreshold = 5.0f;
    float width = 0.05f;
};

struct CameraTuning {
    float fieldOfView = 80.0f;
    float distanceBehind = 5.0f;
    float height = 3.2f;
    float pitch = 14.0f;
    float sideOffset = 0.0f;  // to the kicker's right, so the kicker does not hide the ball
};

struct Tuning {
    BallTuning ball;
    SwipeTuning swipe;
    CameraTuning camera;
};

}  // namespace velmora
