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

class StoredSolutionTest : public testing::TestWithParam<int> {};

TEST_P(StoredSolutionTest, StoredInputWins) {
    const int level = GetParam();
    const auto levels = shippedLevels();
    ASSERT_LT(level, static_cast<int>(levels.size())) << "there is no level " << level + 1;
    const std::string label =
        "level " + std::to_string(level + 1) + " \"" + levels[static_cast<std::size_t>(level)].name + "\"";
    ASSERT_TRUE(std::filesystem::exists(StoredSolutions::fileFor(level)))
        << label << " has no stored winning input: " << StoredSolutions::fileFor(level);
    engine::LogCapture quiet;
    EXPECT_TRUE(StoredSolutions::wins(level)) << label << ": the stored input no longer wins";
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
