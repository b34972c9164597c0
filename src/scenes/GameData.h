#pragma once
#include <memory>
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

namespace velmora {

struct CeleBrationData;

// The game's data files, read and validated once per process (the game scene reloads every
// level). A bad file throws engine::AssetError naming the file, the field and the reason. The
// first call also reads the files that are kept elsewhere (animations, rig, emojis, sprites).
struct GameData {
    Tuning tuning;
    std::vector<EnvironmentLook> environments;
    std::vector<LevelLayout> levels;
    std::shared_ptr<const CeleBrationData> celebration;
    ResultScreensLook resultScreens;
    GamePlayHudLook gamePlayHud;
    MainMenuLook mainMenu;
    TutorialLook tutorial;
    std::vector<SettingsLink> settingsLinks;
    SplashLook splash;
    ShopCatalog shop;
    ChestRoomLook chestRoom;

    static const GameData& get();
};

}  // namespace velmora
