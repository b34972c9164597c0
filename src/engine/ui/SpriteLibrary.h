#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "engine/ui/SpriteDef.h"

namespace engine {

// The procedural sprites the UI draws, read from a JSON file (assets/ui/sprites.json).
class SpriteLibrary {
  public:
    // Throws AssetError naming the file, the field and the reason.
    static SpriteLibrary load(const std::filesystem::path& file);
    static SpriteLibrary parse(const std::string& json, const std::string& name);
    // The game's sprites, loaded on first use from the assets folder.
    static SpriteLibrary& shared();

    const SpriteDef* find(const std::string& name) const;
    void add(SpriteDef def) { sprites_[def.name] = std::move(def); }
    // Adds every sprite of another library; a name both have takes the other's picture.
    void merge(const SpriteLibrary& other);
    std::size_t size() const { return sprites_.size(); }

  private:
    std::map<std::string, SpriteDef> sprites_;
};

}  // namespace engine
