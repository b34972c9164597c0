/*
 * Checks that the main menu's shipped file loads against the shared sprite library and that one
 * wrong value at a time is refused with the right field and reason. The broken versions are copies
 * of the shipped JSON with a single entry replaced.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data/AssetError.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/data/GameAssets.h"
#include "support/TempFolder.h"

using velmora::GameAssets;

namespace {

const std::filesystem::path kShipped = GameAssets::defaultFolder() / "ui" / "main_menu.json";

TEST(MainMenuLook, TheShippedFileNamesOnlySpritesTheLibraryHas) {
    const velmora::MainMenuLook look = GameAssets::loadMainMenu(kShipped, engine::SpriteLibrary::shared());
    EXPECT_EQ(look.environmentSprites.size(), 5u);  // one per environment
    EXPECT_EQ(look.stripLock, "strip_lock");
}

TEST(MainMenuLook, ABadFileNamesTheFieldAndTheReason) {
    const nlohmann::json shipped = nlohmann::json::parse(std::ifstream(kShipped));
    // The pointer says where to write the value, and the field is the same place in the loader's
    // own notation: /environmentSprites/1 is reported as environmentSprites[1]. Counts are fixed,
    // so 4 strip slots and 5 key icons are both refused.
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* field;
        const char* reason;
    } cases[] = {
        {"/buttons/play", "button_purple", "buttons.play", "no sprite named \"button_purple\""},
        {"/environmentSprites", {"env_park"}, "environmentSprites", "at least two"},
        {"/environmentSprites/1", "env_moon", "environmentSprites[1]", "no sprite named"},
        {"/strip/slots", 4, "strip.slots", "must be 5"},
        {"/keys/icons", 5, "keys.icons", "must be 3"},
    };
    testing_support::TempFolder folder;
    for (const auto& c : cases) {
        nlohmann::json doc = shipped;
        // Writing through a pointer creates a missing member instead of failing, so a misspelt
        // pointer would leave the real field unbroken.
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        // The name is the same in each round, and opening the stream for writing empties the file
        // left by the round before.
        const auto file = folder.path() / "main_menu.json";
        std::ofstream(file) << doc.dump();
        try {
            GameAssets::loadMainMenu(file, engine::SpriteLibrary::shared());
            ADD_FAILURE() << "accepted " << c.pointer;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.field(), c.field) << c.pointer;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
