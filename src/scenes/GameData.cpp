/*
 * Loads the data files into one static object on the first call to get() and hands out the same
 * object afterwards. The order inside matters: files are read first, then the sprites of three
 * screens join the shared library, which the main menu's loader has already been given.
 */
#include "scenes/GameData.h"

#include "engine/ui/SpriteLibrary.h"
#include "game/data/GameAssets.h"
#include "game/effects/EmojiesSO.h"
#include "game/players/CeleBrationData.h"
#include "scenes/level/HumanoidBody.h"
#include "scenes/level/PlayerAnimations.h"

namespace velmora {

const GameData& GameData::get() {
    // If a loader throws, the static stays uninitialised, so the exception reaches the caller and
    // the next call reads the files again from the start.
    static const GameData data = [] {
        const auto folder = GameAssets::defaultFolder();
        GameData d;
        d.tuning = GameAssets::loadTuning(folder / "tuning.json");
        d.environments = GameAssets::loadEnvironments(folder / "environments.json");
        d.levels = GameAssets::loadLevelList(folder / "levels" / "levels.json");
        d.celebration = CeleBrationData::load(folder / "celebration.json");
        d.resultScreens = GameAssets::loadResultScreens(folder / "ui" / "resultscreens.json");
        d.gamePlayHud = GameAssets::loadGamePlayHud(folder / "ui" / "hud.json");
        d.mainMenu = GameAssets::loadMainMenu(folder / "ui" / "main_menu.json", engine::SpriteLibrary::shared());
        d.tutorial = GameAssets::loadTutorialLook(folder / "ui" / "tutorial.json");
        d.settingsLinks = GameAssets::loadSettingsLinks(folder / "ui" / "settings.json");
        d.splash = GameAssets::loadSplashLook(folder / "ui" / "splash.json");
        d.shop = GameAssets::loadShopCatalog(folder / "ui" / "shop.json");
        d.chestRoom = GameAssets::loadChestRoom(folder / "ui" / "chestroom.json");
        // The files read on first use are read now, so a broken one stops the game at start
        // rather than at the first level with a keeper or the first emoji.
        fieldPlayerAnimations();
        goalkeeperAnimations();
        humanoidRig();
        EmojiesSO::shared();
        // Merged after the loads, so a file that throws leaves these three sprite sets out of the
        // shared library.
        engine::SpriteLibrary::shared().merge(d.resultScreens.sprites);
        engine::SpriteLibrary::shared().merge(d.gamePlayHud.sprites);
        engine::SpriteLibrary::shared().merge(d.chestRoom.sprites);
        return d;
    }();
    return data;
}

}  // namespace velmora
