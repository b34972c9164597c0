/*
 * Runs the JSON loaders for the tutorial, settings and splash screens through two tests. The first
 * loads the shipped files from the default asset folder. The second writes each broken text to its
 * own temporary file, calls the matching loader through a common function type and expects an
 * AssetError that carries the field path and a reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/data/AssetError.h"
#include "game/data/GameAssets.h"
#include "support/TempFolder.h"

using namespace velmora;

// The tutorial, settings and splash files: the shipped ones load, and a broken one names its
// field and what is wrong with it.

namespace {

constexpr const char* kLogo = R"({"sprite":"star","anchor":[0.5,0.5],"position":[0,0],"size":[10,10]})";

// The count includes first, so logos(6, bad) puts the bad entry at index 0 and five good ones
// after it. That is why the expected paths read logos[0].
std::string logos(int n, const std::string& first = kLogo) {
    std::string out = "[" + first;
    for (int i = 1; i < n; ++i) out += std::string(",") + kLogo;
    return out + "]";
}

TEST(ScreenLooksAssets, ShippedFilesLoad) {
    const auto ui = GameAssets::defaultFolder() / "ui";
    EXPECT_FALSE(GameAssets::loadTutorialLook(ui / "tutorial.json").swipeText.empty());
    EXPECT_FALSE(GameAssets::loadSettingsLinks(ui / "settings.json").empty());
    EXPECT_GE(GameAssets::loadSplashLook(ui / "splash.json").logos.size(), 6u);
}

TEST(ScreenLooksAssets, BadFilesNameTheFieldAndTheReason) {
    using Loader = std::function<void(const std::filesystem::path&)>;
    // The wrappers drop the loaders' different return values, so all three fit one Loader type and
    // one table.
    const Loader tutorial = [](const auto& f) { GameAssets::loadTutorialLook(f); };
    const Loader settings = [](const auto& f) { GameAssets::loadSettingsLinks(f); };
    const Loader splash = [](const auto& f) { GameAssets::loadSplashLook(f); };
    const struct {
        Loader load;
        std::string text;
        const char* field;
        const char* reason;
    } cases[] = {
        {tutorial, R"({"swipeText":"","dragText":"d","handRest":[0,400],"dragHandAt":[0,700]})", "swipeText",
         "must not be empty"},
        {tutorial, R"({"swipeText":"s","dragText":"d","handRest":[0,2400],"dragHandAt":[0,700]})", "handRest",
         "off the screen"},
        {settings, R"({"links":[{"name":"A","caption":"A","url":"file:///etc/passwd"}]})", "links[0].url",
         "http or https"},
        {splash, R"({"backdrop":"#000000","logos":)" + logos(5) + "}", "logos", "six logos"},
        {splash,
         R"({"backdrop":"#000000","logos":)" +
             logos(6, R"({"sprite":"nope","anchor":[0.5,0.5],"position":[0,0],"size":[10,10]})") + "}",
         "logos[0].sprite", "no sprite named"},
        {splash,
         R"({"backdrop":"#000000","logos":)" +
             logos(6, R"({"sprite":"star","anchor":[1.5,0.5],"position":[0,0],"size":[10,10]})") + "}",
         "logos[0].anchor", "from 0 to 1"},
    };
    testing_support::TempFolder folder;
    int i = 0;
    for (const auto& c : cases) {
        const auto file = folder.path() / ("bad" + std::to_string(i++) + ".json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(file) << c.text;
        try {
            c.load(file);
            // Reached only when the loader did not throw. The failure is non-fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.field(), c.field) << c.text;
            // The field must match in full, but the reason only has to contain the phrase, so the
            // wording around it may change.
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
