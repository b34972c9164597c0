#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>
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

// The shipped levels' names, read once: every test process names all the replays, and reading
// forty level files for each of them would cost more than the replays.
const std::vector<std::string>& levelNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        try {
            for (const LevelLayout& l : shippedLevels()) out.push_back(l.name);
        } catch (const std::exception&) {
            // A broken list still gets numbered cases; the list test below reports why it failed.
        }
        return out;
    }();
    return names;
}

// "Level02_GiveAndGo": the number players see and the level's name, so a failing case says which.
std::string caseName(int level) {
    std::string name = "Level" + std::string(level < 9 ? "0" : "") + std::to_string(level + 1);
    if (level < static_cast<int>(levelNames().size())) {
        name += "_";
        bool wordStart = true;
        for (char c : levelNames()[static_cast<std::size_t>(level)]) {
            const auto u = static_cast<unsigned char>(c);
            if (std::isalnum(u)) name += wordStart ? static_cast<char>(std::toupper(u)) : c;
            wordStart = std::isspace(u) != 0;
        }
    }
    return name;
}

// One replay of a level's stored input: from the menu or from a plain start (through the consent
// and plugin scenes, the input as much later as the start-up takes), and moved by a few frames,
// since a player repeating a winning swipe a frame or two off must still win.
struct Replay {
    int level = 0;
    LevelStart start = LevelStart::Menu;
    int shift = 0;  // frames
};

std::vector<Replay> replays() {
    std::vector<Replay> out;
    for (int level = 0; level < kLevelCount; ++level) {
        out.push_back({level, LevelStart::Menu, 0});
        out.push_back({level, LevelStart::Plain, 0});
        for (int shift = StoredSolutions::kEarliestShift; shift <= StoredSolutions::kLatestShift; ++shift)
            if (shift != 0) out.push_back({level, LevelStart::Menu, shift});
    }
    return out;
}

// "Level07_MarkedPass", "Level07_MarkedPass_PlainStart", "Level07_MarkedPass_Minus2Frames".
std::string replayName(const Replay& r) {
    std::string name = caseName(r.level);
    if (r.start == LevelStart::Plain) name += "_PlainStart";
    if (r.shift != 0) name += (r.shift < 0 ? "_Minus" : "_Plus") + std::to_string(std::abs(r.shift)) + "Frames";
    return name;
}

// Tells CTest's case list what a replay is, in place of its bytes.
void PrintTo(const Replay& r, std::ostream* os) { *os << replayName(r); }

class StoredSolutionTest : public testing::TestWithParam<Replay> {};

TEST_P(StoredSolutionTest, StoredInputWins) {
    const Replay r = GetParam();
    const auto levels = shippedLevels();
    ASSERT_LT(r.level, static_cast<int>(levels.size())) << "there is no level " << r.level + 1;
    const std::string label =
        "level " + std::to_string(r.level + 1) + " \"" + levels[static_cast<std::size_t>(r.level)].name + "\"";
    ASSERT_TRUE(std::filesystem::exists(StoredSolutions::fileFor(r.level)))
        << label << " has no stored winning input: " << StoredSolutions::fileFor(r.level);
    engine::LogCapture quiet;
    EXPECT_TRUE(StoredSolutions::wins(r.level, r.start, r.shift))
        << label << ": the stored input no longer wins" << (r.start == LevelStart::Plain ? " from a plain start" : "")
        << (r.shift != 0 ? " moved by " + std::to_string(r.shift) + " frame(s)" : "");
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, StoredSolutionTest, testing::ValuesIn(replays()),
                         [](const testing::TestParamInfo<Replay>& p) { return replayName(p.param); });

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
