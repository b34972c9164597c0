#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One level's layout as the level designer wrote it (assets/levels/*.json).
// Positions are world points on the pitch (y up, pitch along negative x, goal near x = 0);
// facing is the yaw in degrees (0 faces +z, 90 faces +x towards the goal).

struct MateLayout {
    glm::vec3 position{0.0f};
    float facing = 90.0f;
    bool hasKey = false;      // carries a chest key, collected when it receives the ball
    bool isTracking = false;  // edges after the ball inside its pitch zone
    float distanceRange = 6.0f;
};

enum class DefenderKind { Standing, Wall, Slider, Marking };

struct DefenderLayout {
    glm::vec3 position{0.0f};
    float facing = 270.0f;
    DefenderKind kind = DefenderKind::Standing;
    int marks = -1;  // index into mates for a marking defender
    float distanceRange = 6.0f;
};

struct KeeperLayout {
    glm::vec3 position{-1.15f, -0.13f, -25.3f};
};

struct HurdleLayout {
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    float yaw = 0.0f;
};

struct LevelLayout {
    std::string file;  // where it came from, for messages
    std::string name;
    int carrier = 0;  // index into mates: the mate who starts with the ball
    std::vector<MateLayout> mates;
    std::vector<DefenderLayout> defenders;
    std::optional<KeeperLayout> keeper;
    std::vector<glm::vec3> coins;
    std::vector<glm::vec3> keys;            // placed on the pitch
    std::vector<glm::vec3> keySpawnPoints;  // one key appears at one of these
    std::vector<HurdleLayout> hurdles;
};

const char* defenderKindName(DefenderKind kind);

}  // namespace velmora
