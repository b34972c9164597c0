/*
 * Turns argv into LaunchOptions, or into an exit status when the run must stop at once. Validators
 * check the text of a value during the parse, so that an error can quote what was typed. Values
 * land in locals or straight in the options; after the parse the locals are copied over, the
 * optionals being filled just where their option was given. The clash check on output paths comes
 * last, when the data folder is settled.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <limits>

#include "app/DataFolder.h"
#include "app/ExitStatus.h"
#include "app/OutputPaths.h"
#include "engine/platform/WallClock.h"
#include "store/GameConstants.h"

namespace velmora::app {

namespace {

// CLI11's own range checks print the full double range; these read better. Not-a-number fails
// every comparison, so each check refuses it.
CLI::Validator numberCheck(bool (*accepts)(double), const std::string& expected) {
    // CLI11 takes an empty string from a validator as acceptance and other text as the error. The
    // empty description at the end adds nothing to the help.
    return CLI::Validator(
        [accepts, expected](std::string& value) -> std::string {
            // std::stod throws on text that is no number and on one out of range; both fall
            // through to the message below.
            try {
                std::size_t used = 0;
                const double v = std::stod(value, &used);
                // The whole value must be used up: "1.5s" stops after 3 of its 4 characters and is
                // refused.
                if (used == value.size() && accepts(v)) return {};
            } catch (const std::exception&) {
            }
            return "expected " + expected + ", got '" + value + "'";
        },
        "");
}

// A run longer than this would count more frames at 60 per second than an int holds.
constexpr double kMaxSeconds = std::numeric_limits<int>::max() / 60;
// The division is between integers: with a 32-bit int, 2147483647 / 60 gives 35791394, so the cast
// loses nothing. Must stay above the validators that use it, since these constants are initialised
// in the order written.
const std::string kSecondsRange = " and at most " + std::to_string(static_cast<int>(kMaxSeconds));

const CLI::Validator kPositive = numberCheck([](double v) { return v > 0.0; }, "a number above 0");
const CLI::Validator kRunSeconds =
    numberCheck([](double v) { return v > 0.0 && v <= kMaxSeconds; }, "a number of seconds above 0" + kSecondsRange);
// Zero is allowed here, unlike for a run's length: a screenshot may be taken at the very start.
const CLI::Validator kGameTime = numberCheck([](double v) { return v >= 0.0 && v <= kMaxSeconds; },
                                             "a number of seconds of 0 or more" + kSecondsRange);
// NEXT must be able to advance from the level the run starts on.
const CLI::Validator kLevelNumber =
    numberCheck([](double v) { return v >= 0.0 && v < GameConstants::lastLevelNumber; },
                "a level number from 0 to " + std::to_string(GameConstants::lastLevelNumber - 1));

// Decimal digits that fit in 64 bits: the unsigned conversion would clamp anything larger.
const CLI::Validator kSeed(
    [](std::string& value) -> std::string {
        std::uint64_t v = 0;
        const char* end = value.data() + value.size();
        const auto [stop, ec] = std::from_chars(value.data(), end, v);
        // For an unsigned type from_chars takes no sign or leading space, so "-1" fails. A value
        // past 64 bits sets ec, and "12x" leaves stop short of end.
        if (!value.empty() && ec == std::errc() && stop == end) return {};
        return "expected a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()) +
               ", got '" + value + "'";
    },
    "");

// WIDTHxHEIGHT in whole pixels, each side within what a GL framebuffer is sure to take.
constexpr int kMaxWindowSide = 8192;
// Reads "540x960" in two steps: the first number stops at the 'x', the second must end the text.
// The sides may already be overwritten when it returns false, so the results count just on true.
bool readWindowSize(const std::string& value, int& width, int& height) {
    const char* end = value.data() + value.size();
    const auto [x, ec] = std::from_chars(value.data(), end, width);
    // The end test must come before *x is read: for "540" the number runs to the end and there is
    // no separator to look at.
    if (ec != std::errc() || x == end || *x != 'x') return false;
    const auto [stop, ec2] = std::from_chars(x + 1, end, height);
    return ec2 == std::errc() && stop == end && width > 0 && height > 0 && width <= kMaxWindowSide &&
           height <= kMaxWindowSide;
}
const CLI::Validator kWindowSize(
    [](std::string& value) -> std::string {
        int w = 0, h = 0;
        if (readWindowSize(value, w, h)) return {};
        return "expected WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxWindowSide) + ", got '" + value +
               "'";
    },
    "");

// An empty value would otherwise read as "not given": an empty data folder would mean the real one.
const CLI::Validator kNotEmpty(
    [](std::string& value) -> std::string { return value.empty() ? "must not be empty" : ""; }, "");

}  // namespace

// Declares the options, parses argv, then fills in what depends on whether an option was given.
// Options come back with kExitOk; an empty result means the caller exits with the status beside
// it.
CommandLineResult parseCommandLine(int argc, char** argv) {
    LaunchOptions o;
    CLI::App cli{"velmora: a soccer puzzle game. Draw a swipe from the player holding the ball to pass and shoot."};
    cli.set_version_flag("--version", "velmora " VELMORA_VERSION);

    std::string dataDir;
    // Numbers whose absence matters are parsed into locals: the value alone cannot tell "--seed 0"
    // from no seed at all.
    std::uint64_t seed = 0;
    int level = 0;
    double seconds = 0.0;
    std::string inputFile, screenshotFile;
    int memoryMB = 0;

    cli.add_flag("--headless", o.headless, "No window and no audio device; fixed 1/60 s frames");
    cli.add_option("--data-dir", dataDir,
                   "Folder for the settings store and the log (default " + defaultDataFolder().string() + ")")
        ->type_name("DIR")
        ->check(kNotEmpty);
    // The returned option is kept because it tests true after the parse if it was given.
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source")->type_name("N")->check(kSeed);
    auto* levelOpt = cli.add_option("--level", level, "Stored level number (0-based) before the first scene")
                         ->type_name("N")
                         ->check(kLevelNumber);
    cli.add_option("--scene", o.scene, "Start in this scene instead of build index 0")
        ->type_name("NAME")
        ->check(kNotEmpty);
    auto* secondsOpt =
        cli.add_option("--seconds", seconds, "Stop after this many seconds")->type_name("S")->check(kRunSeconds);
    cli.add_option("--input", inputFile, "Scripted pointer input (JSON)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    cli.add_option("--trace", o.traceFile, "Write the event trace as JSON lines to FILE, or - for stdout")
        ->type_name("FILE|-")
        ->check(kNotEmpty);
    auto* shotOpt = cli.add_option("--screenshot", screenshotFile, "Render offscreen and write a PNG, then exit")
                        ->type_name("FILE")
                        ->check(kNotEmpty);
    auto* atOpt = cli.add_option("--at", o.screenshotAt, "Game time of the screenshot in seconds")
                      ->type_name("S")
                      ->check(kGameTime);
    auto* memoryOpt = cli.add_option("--memory-mb", memoryMB, "Pretend the device has this much memory")
                          ->type_name("N")
                          ->check(kPositive);
    // Stored as text once it has parsed as an instant; an empty string means the option was not
    // given.
    cli.add_option("--now", o.now,
                   std::string("Start the wall clock at this ISO-8601 instant (headless default ") +
                       engine::WallClock::kDefaultStart + ")")
        ->type_name("TIME")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                if (engine::WallClock::parse(value)) return {};
                return "expected an ISO-8601 instant such as 2026-03-01T08:30:00Z, got '" + value + "'";
            },
            ""));
    std::string sdkProfile;
    cli.add_option("--sdk-profile", sdkProfile,
                   "Behaviour of the SDK stand-ins (JSON; default assets/sdk/profile.json)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    cli.add_flag("--ad-test-panel", o.adTestPanel,
                 std::string("Developer aid: the ad test panel over the game (also ") + kAdTestPanelVariable + "=1)");
    cli.add_flag("--frame-report", o.frameReport,
                 "At exit, print to stderr the frame count, mean, p99 and worst frame time (in all and split into "
                 "logic, physics, navigation, animation, other modules and render) and the start-up times");
    std::string windowSize;
    cli.add_option("--window-size", windowSize, "Window (or screenshot) size in pixels (default 540x960)")
        ->type_name("WxH")
        ->check(kWindowSize);
    // A screenshot needs both its file and its time, so giving one without the other is an error.
    // It ends the run itself, hence no --seconds beside it.
    shotOpt->needs(atOpt);
    atOpt->needs(shotOpt);
    shotOpt->excludes(secondsOpt);

    // CLI11 reads "--trace=" as the option with no value and takes the next argument as its value.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Matches a long option whose first '=' is its last character. "--trace=" has it at index
        // 7 of 8 characters; "--trace=a=" passes, as its first '=' comes earlier.
        if (arg.rfind("--", 0) == 0 && arg.size() > 3 && arg.back() == '=' && arg.find('=') == arg.size() - 1) {
            printError(arg.substr(0, arg.size() - 1) + ": must not be empty (see --help)");
            return {std::nullopt, kExitUsage};
        }
    }
    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must stand before the general one or they would be reported as usage errors.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // cli.exit prints the requested text and returns the status for it, which is 0 for help
        // and version.
        return {std::nullopt, cli.exit(e)};
    } catch (const CLI::CallForAllHelp& e) {
        return {std::nullopt, cli.exit(e)};
    } catch (const CLI::CallForVersion& e) {
        return {std::nullopt, cli.exit(e)};
    } catch (const CLI::ParseError& e) {
        printError(std::string(e.what()) + " (see --help)");
        return {std::nullopt, kExitUsage};
    }

    // Empty can only mean "not given" here, because kNotEmpty has refused an empty value.
    o.dataDir = dataDir.empty() ? defaultDataFolder() : std::filesystem::path(dataDir);
    if (*seedOpt) o.seed = seed;
    if (*levelOpt) o.level = level;
    if (*secondsOpt) o.seconds = seconds;
    if (*memoryOpt) o.memoryMB = memoryMB;
    o.inputFile = inputFile;
    o.sdkProfile = sdkProfile;
    // The variable can switch the panel on but not off: any value other than "1" leaves the flag
    // as given.
    if (const char* env = std::getenv(kAdTestPanelVariable); env && std::string(env) == "1") o.adTestPanel = true;
    o.screenshotFile = screenshotFile;
    // The result can be ignored because kWindowSize ran the same function on this text. Without
    // the option both sides stay 0, which stands for the default size.
    if (!windowSize.empty()) readWindowSize(windowSize, o.windowWidth, o.windowHeight);
    // Must follow the assignments above, since it looks at the finished options.
    if (const std::string clash = outputClash(o); !clash.empty()) {
        printError(clash);
        return {std::nullopt, kExitUsage};
    }
    return {o, kExitOk};
}

}  // namespace velmora::app
