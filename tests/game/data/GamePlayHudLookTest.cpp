/*
 * Builds small HUD files from a template, loads them and compares the outcome with the expected
 * field and reason. The template varies in two places, the list of praises and the skip icon, and
 * one unspoilt case shows that the rest of it is valid.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/AssetError.h"
#include "game/data/GameAssets.h"
#include "support/TempFolder.h"

using namespace velmora;

// The HUD's file: the shipped one loads with pictures the game can draw, and a broken one names
// its field and what is wrong with it.

namespace {

// Fills the template with a raw JSON list of praises and the name of a skip icon. The file defines
// only the sprites goal and hud_skip itself. Names such as coin, panel and button_orange are not
// among them, and the file still has to load, so the loader must also accept sprites from
// elsewhere.
std::string hudFile(const std::string& praises, const std::string& skipIcon = "hud_skip") {
    return R"({"praises":)" + praises +
           R"(,"goalBanners":[{"sprite":"goal","caption":"GOAL!"}],"coin":"coin","pill":"panel","pip":"coin",
              "pipFilled":"coin","skipButton":"button_orange","skipIcon":")" +
           skipIcon + R"(","sprites":{"goal":{"size":[900,200],"layers":[{"shape":"rect","color":"#ffffff"}]},
              "hud_skip":{"size":[100,100],"layers":[{"shape":"rect","color":"#ffffff"}]}}})";
}

TEST(GamePlayHudLook, TheShippedFileLoads) {
    const GamePlayHudLook look = GameAssets::loadGamePlayHud(GameAssets::defaultFolder() / "ui" / "hud.json");
    EXPECT_FALSE(look.praises.empty());
    EXPECT_FALSE(look.goalBanners.empty());
    // The lookup gives null for an unknown name. It searches only the sprites defined in the file,
    // so each shipped banner picture has to be defined there.
    for (const auto& p : look.goalBanners) EXPECT_NE(look.sprites.find(p.sprite), nullptr) << p.sprite;
}

TEST(GamePlayHudLook, BadFilesNameTheFieldAndTheReason) {
    // An empty field marks the one file that must load. Without it, a mistake in the template
    // could make the other cases fail for the wrong reason.
    const struct {
        std::string text;
        const char* field;
        const char* reason;
    } cases[] = {
        {hudFile(R"([{"sprite":"goal","caption":"NICE!"}])"), "", ""},
        {hudFile("[]"), "praises", "at least one picture"},
        {hudFile(R"([{"sprite":"nope","caption":"NICE!"}])"), "praises[0].sprite", "no sprite"},
        {hudFile(R"([{"sprite":"goal","caption":""}])"), "praises[0].caption", "1 to 40 characters"},
        {hudFile(R"([{"sprite":"goal","caption":"NICE!"}])", "nope"), "skipIcon", "no sprite"},
    };
    testing_support::TempFolder folder;
    int i = 0;
    for (const auto& c : cases) {
        const auto file = folder.path() / ("hud" + std::to_string(i++) + ".json");
        std::ofstream(file) << c.text;
        // Handles the good file and moves on, since the code below treats a successful load as a
        // failure.
        if (*c.field == '\0') {
            EXPECT_NO_THROW(GameAssets::loadGamePlayHud(file)) << c.text;
            continue;
        }
        try {
            GameAssets::loadGamePlayHud(file);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::AssetError& e) {
            // The whole field path must match, while the reason needs only to contain the words,
            // which leaves its wording free to grow.
            EXPECT_EQ(e.field(), c.field) << c.text;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
