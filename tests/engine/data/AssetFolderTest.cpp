#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/data/AssetFolder.h"

namespace fs = std::filesystem;

// An installed game carries its assets beside the executable; a build tree falls back to the source tree's.
TEST(AssetFolder, AssetsBesideTheExecutableWinOverTheBuildTimeFolder) {
    const fs::path root = fs::temp_directory_path() / ("velmora-assetfolder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path installed = root / "installed", bare = root / "bare";
    fs::create_directories(installed / "assets" / "levels");
    fs::create_directories(bare / "assets");  // an unrelated assets/ without levels is not ours
    const fs::path fallback = "/source/assets";

    EXPECT_EQ(engine::assetFolderFor(installed / "velmora", fallback), installed / "assets");
    EXPECT_EQ(engine::assetFolderFor(bare / "velmora", fallback), fallback);
    EXPECT_EQ(engine::assetFolderFor(root / "nowhere" / "velmora", fallback), fallback);
    EXPECT_EQ(engine::assetFolderFor({}, fallback), fallback);
    fs::remove_all(root);
}

TEST(AssetFolder, ABuildTreeReadsTheSourceAssets) { EXPECT_EQ(engine::assetFolder(), fs::path(VELMORA_ASSETS_DIR)); }
