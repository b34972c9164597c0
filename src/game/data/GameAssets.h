#pragma once
#include <filesystem>
#include <vector>

#include "game/data/ChestRoomLook.h"
#include "game/data/EnvironmentLook.h"
#include "game/data/GamePlayHudLook.h"
#include "game/data/LevelLayout.h"
#include "game/data/MainMenuLook.h"
#include "game/data/ResultScreensLook.h"
#include "game/data/ScreenLooks.h"
#include "game/data/ShopCatalog.h"
#include "game/data/Tuning.h"

namespace engine {
class SpriteLibrary;
}

namespace velmora {

// Reads the game's data files. Every function validates what it reads and throws
// engine::AssetError naming the file, the field and the reason.
class GameAssets {
  public:
    static std::filesystem::path defaultFolder();

    static LevelLayout loadLevel(const std::filesystem::path& file);
    // The ordered level list: assets/levels/levels.json {"levels": ["level01.json", ...]}.
    static std::vector<LevelLayout> loadLevelList(const std::filesystem::path& listFile);
    static std::vector<EnvironmentLook> loadEnvironments(const std::filesystem::path& file);
    static Tuning loadTuning(const std::filesystem::path& file);
    // The level-complete and level-failed screens' items (assets/ui/resultscreens.json). Every
    // sprite named must be drawn by the file's own "sprites" or the game's sprite library.
    static ResultScreensLook loadResultScreens(const std::filesystem::path& file);
    // The in-level HUD's items (assets/ui/hud.json), sprites drawn as for the result screens.
    static GamePlayHudLook loadGamePlayHud(const std::filesystem::path& file);
    // Every sprite it names must be in the library.
    static MainMenuLook loadMainMenu(const std::filesystem::path& file, const engine::SpriteLibrary& sprites);

    // The small screens' looks (GameAssetsScreenLooks.cpp): sprite names must be in sprites.json.
    static TutorialLook loadTutorialLook(const std::filesystem::path& file);
    static std::vector<SettingsLink> loadSettingsLinks(const std::filesystem::path& file);
    // At least six logos: the animation moves the first three and fades in the next three.
    static SplashLook loadSplashLook(const std::filesystem::path& file);
    // The shop's items (GameAssetsShop.cpp): at least one football, and no family longer than
    // the footballs.
    static ShopCatalog loadShopCatalog(const std::filesystem::path& file);
    // The chest-key screens and the multiplier offer (GameAssetsChestRoom.cpp): at least six
    // chests with their three clips, the gift cards, the card list and five multipliers.
    static ChestRoomLook loadChestRoom(const std::filesystem::path& file);
};

}  // namespace velmora
