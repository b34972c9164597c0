#pragma once
#include <glm/glm.hpp>
#include <string>

namespace velmora {

// The arithmetic of a kick, kept apart from the ball so every rule can be checked on its own.
namespace KickRules {

// Unit vector, or the zero vector when the length is at most 0.00001.
glm::vec3 safeNormalize(const glm::vec3& v);

// Angle in degrees between two directions, through the arc cosine of their dot product
// (a zero vector gives 90 degrees).
float angleDegrees(const glm::vec3& u, const glm::vec3& forward);

// Whether target lies inside the cone of `cutOff` degrees around the kicker's facing (strict).
bool inKickRange(const glm::vec3& target, const glm::vec3& pivotPosition, const glm::vec3& pivotForward, float cutOff);

// Drag and strength for a swipe of length `length` released over a collider tagged `tag`.
struct Shot {
    float drag = 0.6f;
    float length = 0.0f;          // the strength L after the tag's multiplier
    bool curveCancelled = false;  // a boundary target flies without curve force
    bool raiseTarget = false;     // a boundary target's height becomes 10
};
Shot shotFor(float swipeLength, const std::string& tag);

// The vertical lift of a kick and whether it is a curved lofted kick.
struct Lift {
    float lift = 1.2f;
    bool lofted = false;
};
Lift liftFor(float length, float aimHeight, float curve);

// The impulse of a kick: 0.6 × L × force × d + (0, lift, 0).
glm::vec3 impulse(const glm::vec3& ballPosition, const glm::vec3& aimPoint, float length, float force, float lift);

// The sideways curve force of one physics step, or nothing once the ball has flown farther from
// the kick position than the target was (`finished` then tells the caller to drop the curve).
struct CurveStep {
    glm::vec3 force{0.0f};
    bool finished = false;
};
CurveStep curveStep(float curve, const glm::vec3& kickPosition, const glm::vec3& target, const glm::vec3& ballPosition,
                    const glm::vec3& velocity, const glm::vec3& gravity);

}  // namespace KickRules

}  // namespace velmora
