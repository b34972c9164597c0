#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora::app {

// What the command line asked for; defaults are a windowed game from the first scene.
struct LaunchOptions {
    bool headless = false;
    std::filesystem::path dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<int> level;
    std::string scene;                // empty: build index 0
    std::optional<double> seconds;    // run time before stopping; none: until closed
    std::filesystem::path inputFile;  // scripted pointer input
    std::string traceFile;            // "-" is standard output
    std::filesystem::path screenshotFile;
    double screenshotAt = 0.0;
    std::optional<int> memoryMB;
    std::string now;                        // wall-clock start (ISO-8601); empty: fixed headless, system otherwise
    std::filesystem::path sdkProfile;       // empty: the shipped default profile
    bool adTestPanel = false;               // the developer's ad test panel over the game
    bool frameReport = false;               // frame times and start-up marks to stderr at exit
    int windowWidth = 0, windowHeight = 0;  // pixels of the window or screenshot; 0: the default

    bool screenshot() const { return !screenshotFile.empty(); }
};

}  // namespace velmora::app
