#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/AssetError.h"

namespace engine {

// The one validating reader of the game's JSON assets. Every accessor checks presence, type and
// range and throws AssetError naming the file, the field path and the reason.
// Include this only from loaders (.cpp files); the JSON library stays out of other headers.
class JsonReader {
  public:
    // Reads and parses a file; the returned document must outlive the readers made from it.
    static std::shared_ptr<const nlohmann::json> parseFile(const std::filesystem::path& file);
    static std::shared_ptr<const nlohmann::json> parseText(const std::string& text, const std::string& name);

    JsonReader(std::shared_ptr<const nlohmann::json> doc, std::string file);

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    const nlohmann::json& raw() const { return *node_; }

    bool has(const std::string& key) const;
    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    JsonReader at(const std::string& key) const;  // required member
    std::optional<JsonReader> find(const std::string& key) const;
    std::vector<JsonReader> items() const;                        // elements of an array
    std::vector<JsonReader> items(const std::string& key) const;  // required array member
    std::vector<std::string> keys() const;                        // member names of an object
    std::size_t size() const;                                     // elements of an array, members of an object, else 0

    // Values of this node.
    double asNumber() const;
    int asInt() const;
    bool asBool() const;
    std::string asString() const;
    glm::vec2 asVec2() const;
    glm::vec3 asVec3() const;   // [x, y, z]
    glm::vec4 asColor() const;  // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1

    // Required members, with optional closed bounds.
    double number(const std::string& key) const;
    double number(const std::string& key, double min, double max) const;
    int integer(const std::string& key) const;
    int integer(const std::string& key, int min, int max) const;
    bool boolean(const std::string& key) const;
    std::string text(const std::string& key) const;
    glm::vec3 vec3(const std::string& key) const;
    glm::vec4 color(const std::string& key) const;

    // Optional members: the fallback when absent; still validated when present.
    double number(const std::string& key, double fallback, double min, double max) const;
    int integer(const std::string& key, int fallback, int min, int max) const;
    bool boolean(const std::string& key, bool fallback) const;
    std::string text(const std::string& key, const std::string& fallback) const;
    glm::vec3 vec3(const std::string& key, const glm::vec3& fallback) const;
    glm::vec4 color(const std::string& key, const glm::vec4& fallback) const;

    // One of the given texts.
    std::string choice(const std::string& key, const std::vector<std::string>& allowed) const;

    [[noreturn]] void fail(const std::string& reason) const;

  private:
    JsonReader(std::shared_ptr<const nlohmann::json> doc, const nlohmann::json* node, std::string file,
               std::string path);
    std::shared_ptr<const nlohmann::json> doc_;
    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
