#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/data/GameAssets.h"
#include "levelrun/StoredSolutions.h"

using namespace velmora;

namespace {

constexpr int kLevelCount = 40;

std::vector<LevelLayout> shippedLevels() {
    return GameAssets::loadLevelList(GameAssets::defaultFolder() / "levels" / "levels.json");
}

// "Level02_GiveAndGo": the number players see and the level's name, so a failing case says which.
std::string caseName(int level) {
    std::string name = "Level" + std::string(level < 9 ? "0" : "") + std::to_string(level + 1);
    try {
        const auto levels = shippedLevels();
        if (level < static_cast<int>(levels.size())) {
            name += "_";
            bool wordStart = true;
            for (char c : levels[static_cast<std::size_t>(level)].name) {
                const auto u = static_cast<unsigned char>(c);
                if (std::isalnum(u)) name += wordStart ? static_cast<char>(std::toupper(u)) : c;
                wordStart = std::isspace(u) != 0;
            }
        }
    } catch (const std::exception&) {
        // A broken list still gets numbered cases; the list test below reports why it failed.
    }
    return name;
}

class StoredSolutionTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const int level = GetParam();
        const auto levels = shippedLevels();
        ASSERT_LT(level, static_cast<int>(levels.size())) << "there is no level " << level + 1;
        label = "level " + std::to_string(level + 1) + " \"" + levels[static_cast<std::size_t>(level)].name + "\"";
        ASSERT_TRUE(std::filesystem::exists(StoredSolutions::fileFor(level)))
            << label << " has no stored winning input: " << StoredSolutions::fileFor(level);
    }
    std::string label;  // "level 7 \"Marked Pass\""
    engine::LogCapture quiet;
};

TEST_P(StoredSolutionTest, StoredInputWins) {
    EXPECT_TRUE(StoredSolutions::wins(GetParam())) << label << ": the stored input no longer wins";
}

// Started as the game starts, through the consent and plugin scenes, with the input as much
// later as the start-up takes: the level must play exactly as when started from the menu.
TEST_P(StoredSolutionTest, StoredInputWinsFromAPlainStart) {
    EXPECT_TRUE(StoredSolutions::wins(GetParam(), LevelStart::Plain))
        << label << ": the stored input wins only when the game scene is loaded first";
}

// A player repeating a winning swipe a frame or two off must still win.
TEST_P(StoredSolutionTest, StoredInputWinsAFewFramesEarlierOrLater) {
    for (int shift = StoredSolutions::kEarliestShift; shift <= StoredSolutions::kLatestShift; ++shift) {
        if (shift == 0) continue;  // the plain replay
        EXPECT_TRUE(StoredSolutions::wins(GetParam(), LevelStart::Menu, shift))
            << label << ": the stored input loses moved by " << shift << " frame(s)";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, StoredSolutionTest, testing::Range(0, kLevelCount),
                         [](const testing::TestParamInfo<int>& p) { return caseName(p.param); });

TEST(ShippedLevels, AllFortyLoadWithDistinctNames) {
    std::vector<LevelLayout> levels;
    ASSERT_NO_THROW(levels = shippedLevels());
    EXPECT_EQ(static_cast<int>(levels.size()), kLevelCount);
    std::set<std::string> names;
    for (const LevelLayout& l : levels) {
        EXPECT_FALSE(l.name.empty()) << l.file;
        EXPECT_TRUE(names.insert(l.name).second) << "two levels are named " << l.name;
    }
}

}  // namespace
