#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace velmora {

// The spots the mates run to after a goal, taken in the order they start celebrating.
struct CeleBrationData {
    std::vector<glm::vec3> celeBrationPositions;

    // Five spots at least: the first five mates to celebrate each take one.
    static constexpr std::size_t kSpotsUsed = 5;

    // Throws AssetError naming the file, the field and the reason.
    static std::shared_ptr<const CeleBrationData> load(const std::filesystem::path& file);
    static std::shared_ptr<const CeleBrationData> parse(const std::string& json, const std::string& name);
};

}  // namespace velmora
