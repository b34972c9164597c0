#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// The emoji pictures of the speech bubbles: sprite names of the UI sprite library, indexed by
// EmojieState. `keys` name the entries for whoever edits the file; only `sprites` is read.
struct EmojiesSO {
    std::vector<std::string> keys;
    std::vector<std::string> sprites;

    static constexpr std::size_t kFaces = 8;

    // Throws AssetError naming the file, the field and the reason.
    static std::shared_ptr<const EmojiesSO> load(const std::filesystem::path& file);
    static std::shared_ptr<const EmojiesSO> parse(const std::string& json, const std::string& name);
    // assets/ui/emojis.json, loaded on first use.
    static std::shared_ptr<const EmojiesSO> shared();
};

}  // namespace velmora
