#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/VelmoraProcess.h"

using app_tests::runVelmora;
using app_tests::TempFolder;
using nlohmann::json;

namespace {

// The game as it starts: the splash plays out in the plugin scene, before the game scene replaces it.
TEST(SplashStartUp, TheLogosFinishInThePluginSceneBeforeTheGameSceneLoads) {
    TempFolder data;
    const auto r = runVelmora({"--headless", "--seconds", "12", "--trace", "-", "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.err;
    double plugin = -1.0, shown = -1.0, game = -1.0;
    for (const std::string& line : r.outLines()) {
        const json e = json::parse(line, nullptr, false);
        if (!e.is_object()) continue;
        const std::string event = e.value("event", "");
        if (event == "sceneLoaded" && e.value("scene", "") == "PluginScene") plugin = e["t"].get<double>();
        if (event == "sceneLoaded" && e.value("scene", "") == "MainMenu") game = e["t"].get<double>();
        // The cold-start app-open ad holds the game meanwhile: the splash runs on the game's clock.
        if (event == "splashLogosShown") shown = e.contains("game") ? e["game"].get<double>() : e["t"].get<double>();
    }
    ASSERT_GE(plugin, 0.0);
    ASSERT_GE(shown, 0.0) << "the splash never finished";
    ASSERT_GE(game, 0.0);
    EXPECT_NEAR(shown - plugin, 2.65, 2.0 / 60.0);
    EXPECT_LT(shown, game);
}

}  // namespace
