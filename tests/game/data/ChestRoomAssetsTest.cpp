/*
 * Checks the chest room's data file from two sides: the shipped file must load with the contents
 * the room relies on, and a copy with one broken field must be refused. A refusal is an AssetError
 * that carries the field's path and a reason. The broken copies are made by editing the shipped
 * JSON in memory and writing it to a temporary folder, so the shipped file itself is only read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/data/AssetError.h"
#include "game/data/GameAssets.h"
#include "support/TempFolder.h"

using namespace velmora;

namespace {

const std::filesystem::path kShipped = GameAssets::defaultFolder() / "ui" / "chestroom.json";

TEST(ChestRoomAssets, TheShippedFileHasSixChestsTheirClipsNineCardsAndFiveMultipliers) {
    const ChestRoomLook look = GameAssets::loadChestRoom(kShipped);
    EXPECT_GE(look.chests.size(), 6u);
    // Asserted, not just expected, because the next line reads the first clip.
    ASSERT_EQ(look.chestClips.size(), 3u);
    EXPECT_EQ(look.chestClips[0].name, "ChestBoxAnim");
    EXPECT_EQ(look.giftCards, 9);
    EXPECT_EQ(look.multipliers, (std::vector<int>{5, 3, 2, 3, 5}));
    EXPECT_TRUE(look.sprites.find("card_face"));
}

TEST(ChestRoomAssets, ABrokenFileNamesTheFieldAndTheReason) {
    using Edit = std::function<void(nlohmann::json&)>;
    // Each case holds one edit, the exact field path the error must carry and a piece of its
    // reason. An empty reason is found in any text, so the last case checks the field alone.
    const struct {
        Edit edit;
        const char* field;
        const char* reason;
    } cases[] = {
        {[](nlohmann::json& j) { j["chestRoom"]["chests"].erase(0); }, "chestRoom.chests", "six chests"},
        {[](nlohmann::json& j) { j["chestRoom"]["clips"].erase("ChestBoxAnim2"); }, "chestRoom.clips", "ChestBoxAnim2"},
        {[](nlohmann::json& j) {
             j["chestRoom"]["chests"][0] = {0, 1200};
         },
         "chestRoom.chests[0]", "off the"},
        {[](nlohmann::json& j) {
             // The second key lies at 0.1, before the first at 0.5, so the error must point at
             // index 1, where the order breaks.
             j["chestRoom"]["keyClip"]["keys"] = {{{"t", 0.5}}, {{"t", 0.1}}};
         },
         "chestRoom.keyClip.keys[1].t", "time order"},
        {[](nlohmann::json& j) {
             j["multiplier"]["values"] = {5, 3, 2, 3};
         },
         "multiplier.values", "five positions"},
        {[](nlohmann::json& j) { j["chestboxScreen"] = "wheel"; }, "chestboxScreen", ""},
    };
    nlohmann::json shipped;
    std::ifstream(kShipped) >> shipped;
    testing_support::TempFolder folder;
    int i = 0;
    for (const auto& c : cases) {
        // Starts from a fresh copy, so the edits of earlier cases do not pile up.
        nlohmann::json doc = shipped;
        c.edit(doc);
        const auto file = folder.path() / ("bad" + std::to_string(i++) + ".json");
        // The unnamed stream closes at the end of this statement, so the text is fully written
        // before the loader opens the file.
        std::ofstream(file) << doc.dump();
        try {
            GameAssets::loadChestRoom(file);
            ADD_FAILURE() << "accepted a file broken at " << c.field;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
