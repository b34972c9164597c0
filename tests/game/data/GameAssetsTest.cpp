/*
 * Loads the shipped levels, environments, tuning and result screens, then feeds the level and
 * result-screen loaders small documents that each break one rule. The broken texts are written to
 * temporary files because the loaders take a path. Each must end in an AssetError whose field
 * matches exactly and whose reason contains the given words. Loading without an error is itself a
 * failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/AssetError.h"
#include "game/data/GameAssets.h"

using namespace velmora;

namespace {

// Writes the text into a folder shared by these tests and returns its path. A file of the same
// name is overwritten, so a rerun starts clean, but two cases in one run need different names. The
// files are left in place afterwards.
std::filesystem::path writeTemp(const std::string& name, const std::string& text) {
    const auto dir = std::filesystem::temp_directory_path() / "velmora-assets-test";
    std::filesystem::create_directories(dir);
    const auto file = dir / name;
    std::ofstream(file) << text;
    return file;
}

}  // namespace

TEST(GameAssets, ShippedDataLoads) {
    const auto folder = GameAssets::defaultFolder();
    const auto levels = GameAssets::loadLevelList(folder / "levels" / "levels.json");
    EXPECT_GE(levels.size(), 3u);
    EXPECT_EQ(GameAssets::loadEnvironments(folder / "environments.json").size(), 5u);
    const Tuning t = GameAssets::loadTuning(folder / "tuning.json");
    EXPECT_GT(t.ball.force, 0.0f);
    // These two values are pinned, so retuning them in the shipped file means changing this test
    // as well. The force and the line threshold only have to be positive.
    EXPECT_FLOAT_EQ(t.ball.cutOff, 45.0f);
    EXPECT_FLOAT_EQ(t.swipe.minDis, 0.1f);
    EXPECT_GT(t.swipe.lineThreshold, 0.0f);
}

TEST(GameAssets, BadLevelsNameFileFieldAndReason) {
    // Each text is kept as small as its rule allows. The carrier case asks for index 3 with a
    // single mate. The marking case leaves the carrier out, so mate 0 starts with the ball and may
    // not be the one marked. The last text breaks off inside the mates list, and the error must
    // still name the place reached, mates[0].
    const struct {
        const char* text;
        const char* field;
        const char* reason;
    } cases[] = {
        {R"({"name":"x","mates":[]})", "mates", "at least one mate"},
        {R"({"name":"x","mates":[{"position":[0,0]}]})", "mates[0].position", "[x, y, z]"},
        {R"({"name":"x","mates":[{"position":[-500,0,0]}]})", "mates[0].position", "off the pitch"},
        {R"({"name":"x","mates":[{"position":[-5,0,0]}],"carrier":3})", "carrier", "between"},
        {R"({"name":"x","mates":[{"position":[-5,0,0]}],"defenders":[{"position":[-3,0,0],"kind":"ghost"}]})",
         "defenders[0].kind", "not one of"},
        {R"({"name":"x","mates":[{"position":[-5,0,0]}],"defenders":[{"position":[-3,0,0],"kind":"marking","marks":0}]})",
         "defenders[0].marks", "starting carrier"},
        {R"({"mates":[{"position":[-5,0,0]}]})", "name", "missing"},
        {R"({"name":"x", "mates": [ )", "mates[0]", "not valid JSON"},
    };
    int i = 0;
    for (const auto& c : cases) {
        const auto file = writeTemp("bad" + std::to_string(i++) + ".json", c.text);
        try {
            GameAssets::loadLevel(file);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::AssetError& e) {
            // The file is compared too, so that an error from one of many level files can be
            // traced to the right one.
            EXPECT_EQ(e.file(), file.string());
            EXPECT_EQ(e.field(), c.field) << c.text;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(GameAssets, ShippedResultScreensLoad) {
    const ResultScreensLook look =
        GameAssets::loadResultScreens(GameAssets::defaultFolder() / "ui" / "resultscreens.json");
    EXPECT_GE(look.headers.sprites.size(), 2u);
    EXPECT_EQ(look.offers.size(), 3u);
    // Each shipped offer has to be a rewarded request. Other operations are valid in the format,
    // as the cases of the next test show, but are not used here.
    for (const OfferButtonLook& o : look.offers) EXPECT_EQ(o.operation, "RewardRequests");
    EXPECT_TRUE(look.sprites.find("ribbon_gold"));
    EXPECT_FALSE(look.levelFailed.header.caption.empty());
}

TEST(GameAssets, BadResultScreensNameFileFieldAndReason) {
    // One good document, spoilt one field at a time.
    const std::string head =
        R"({"sprites": {"own": {"size": [10, 10], "layers": [{"shape": "rect", "color": "#ffffff"}]}},
        "levelFailed": {"header": {"sprite": "own", "caption": "LOST"}},
        "levelComplete": {"coin": {"sprite": "coin", "size": 80, "startScale": 0.3}, )";
    // A valid header list for the cases that break something in the offers, so that the headers
    // cannot be the cause of the error.
    const std::string goodHeaders = R"("headers": [{"sprite": "own", "caption": "WON"}], )";
    // Each body continues the object that the head leaves open and closes levelComplete with its
    // own brace. The case with the unknown header sprite also has an empty offers list, yet the
    // header must be the one reported, so headers have to be checked before offers. In the last
    // case two offers are named A, and the blame falls on the second, at index 1.
    const struct {
        std::string body;
        const char* field;
        const char* reason;
    } cases[] = {
        {goodHeaders + R"("offers": []})", "levelComplete.offers", "at least one"},
        {R"("headers": [], "offers": [{"name": "A", "caption": "A", "sprite": "own", "operation": "GiveBonusCoins"}]})",
         "levelComplete.headers", "at least one"},
        {R"("headers": [{"sprite": "nowhere", "caption": "WON"}], "offers": []})", "levelComplete.headers[0].sprite",
         "no sprite"},
        {goodHeaders + R"("offers": [{"name": "A", "caption": "A", "sprite": "own", "operation": "Quit"}]})",
         "levelComplete.offers[0].operation", "not one of"},
        {goodHeaders +
             R"("offers": [{"name": "A", "caption": "A", "sprite": "own", "operation": "RewardRequests", "reward": "Gems"}]})",
         "levelComplete.offers[0].reward", "not one of"},
        {goodHeaders +
             R"("offers": [{"name": "A", "caption": "A", "sprite": "own", "operation": "GiveBonusCoins", "reward": "Coins"}]})",
         "levelComplete.offers[0].reward", "only a rewarded request"},
        {goodHeaders + R"("offers": [{"name": "A", "caption": "", "sprite": "own", "operation": "GiveBonusCoins"}]})",
         "levelComplete.offers[0].caption", "1 to 40"},
        {goodHeaders + R"("offers": [{"name": "A", "caption": "A", "sprite": "own", "operation": "GiveBonusCoins"},
                                    {"name": "A", "caption": "B", "sprite": "own", "operation": "PlayAgainButton"}]})",
         "levelComplete.offers[1].name", "share"},
    };
    int i = 0;
    for (const auto& c : cases) {
        // The added brace closes the outermost object, which neither the head nor the body does.
        const auto file = writeTemp("screens" + std::to_string(i++) + ".json", head + c.body + "}");
        try {
            GameAssets::loadResultScreens(file);
            ADD_FAILURE() << "accepted " << c.body;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.field(), c.field) << c.body;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}
