/*
 * Seeds a settings store, then runs the executable twice on the same folder: once with taps that
 * buy a ball in the shop, once with none. The store is all that carries the purchase across, so
 * the second run's equipped ball shows that it was both saved and loaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/VelmoraProcess.h"
#include "engine/platform/SqliteSettingsStore.h"

using nlohmann::json;

namespace {

// The input file is rewritten on each call, so taps from an earlier run do not repeat, while the
// caller's folder keeps its progress. A bad status is reported with EXPECT because ASSERT can only
// be used in functions returning void.
std::vector<json> run(const app_tests::TempFolder& data, const json& taps, double seconds) {
    const auto file = data.path() / "input.json";
    std::ofstream(file) << json{{"swipes", json::array()}, {"taps", taps}}.dump();
    const auto result =
        app_tests::runVelmora({"--headless", "--scene", "MainMenu", "--input", file.string(), "--seconds",
                               std::to_string(seconds), "--trace", "-", "--data-dir", data.path().string()});
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<json> events;
    for (const std::string& line : result.outLines()) events.push_back(json::parse(line, nullptr, false));
    return events;
}

// Lines that did not parse are kept as discarded values, and value() throws on anything but an
// object, hence the type check before it.
std::vector<json> named(const std::vector<json>& events, const std::string& name) {
    std::vector<json> out;
    for (const json& e : events)
        if (e.is_object() && e.value("event", "") == name) out.push_back(e);
    return out;
}

// Through the executable: the skins button opens the shop, a tap buys ball 2 for 500 of 620
// coins, the close button leaves; the next level built on the same data folder plays with it.
TEST(ShopRun, ABallBoughtInTheShopIsTheNextLevelsBall) {
    app_tests::TempFolder data;
    {
        // The inner block destroys this store before the game opens the same database.
        auto store = engine::SqliteSettingsStore::open(data.path() / "settings.db");
        ASSERT_TRUE(store);
        store->setInt("currentLevel", 3);  // the skins button shows from the level shown as 4
        store->setInt("coins", 620);
    }
    const auto first = run(data,
                           json::array({{{"t", 2.5}, {"tap", "CustomizeBtn"}},
                                        {{"t", 3.5}, {"tap", "Card2"}},
                                        {{"t", 4.5}, {"tap", "ShopCloseBtn"}}}),
                           5.5);
    ASSERT_EQ(named(first, "equippedLooks").size(), 1u);
    // The looks are reported once, before the purchase at 3.5 s, so this is still the starting
    // ball.
    EXPECT_EQ(named(first, "equippedLooks")[0].value("ball", ""), "football0");
    const auto bought = named(first, "purchase");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].value("item", -1), 2);
    EXPECT_EQ(bought[0].value("coins", -1), 120);
    bool backToMenu = false;
    // Each event overwrites the flag, so it tells whether the last state was the menu, not whether
    // the menu was ever seen.
    for (const json& e : named(first, "stateChanged")) backToMenu = e.value("state", "") == "mainMenu";
    EXPECT_TRUE(backToMenu);

    const auto next = run(data, json::array(), 0.5);
    ASSERT_EQ(named(next, "equippedLooks").size(), 1u);
    EXPECT_EQ(named(next, "equippedLooks")[0].value("ball", ""), "football2");
    auto store = engine::SqliteSettingsStore::open(data.path() / "settings.db");
    EXPECT_EQ(store->getInt("coins", -1), 120);
    EXPECT_EQ(store->getInt("football2", -1), 2);
}

}  // namespace
