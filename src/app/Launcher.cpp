#include "app/Launcher.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <system_error>

#include "app/DataFolder.h"
#include "app/DataFolderLock.h"
#include "app/ExitStatus.h"
#include "app/FrameReport.h"
#include "app/GameDataPreload.h"
#include "app/GlDriverPreload.h"
#include "app/LogFile.h"
#include "app/RunModes.h"
#include "app/ServiceStartup.h"
#include "app/SettingsFactory.h"
#include "app/StopSignal.h"
#include "app/TracedSettingsStore.h"
#include "engine/EngineModules.h"
#include "engine/core/Runtime.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Log.h"
#include "scenes/BuildList.h"
#include "scenes/GameData.h"
#include "scenes/level/NavMeshPrebake.h"
#include "scenes/level/PitchNavInput.h"
#include "store/GameConstants.h"

namespace velmora::app {

namespace {

std::string modeName(const LaunchOptions& o) {
    if (o.screenshot()) return "screenshot";
    return o.headless ? "headless" : "windowed";
}

}  // namespace

int launch(const LaunchOptions& options) {
    // stdout is reserved for the trace ("--trace -"); every log line goes to stderr.
    engine::Log::setTerminal(true);
    if (options.headless || options.screenshot()) {
        // No sound card is needed or touched: the audio device, if one is opened, is a dummy.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Started before anything else: the data files are the longest read of start-up, and the
    // window's driver the longest load.
    GameDataPreload gameData;
    std::optional<GlDriverPreload> glDriver;
    if (!options.headless && !options.screenshot()) glDriver.emplace();
    engine::Runtime runtime;
    engine::installEngineModules(runtime);
    registerBuildList(runtime);
    int firstScene = 0;
    if (!options.scene.empty()) {
        firstScene = runtime.sceneIndex(options.scene);
        if (firstScene < 0) {
            std::string known;
            for (int i = 0; i < runtime.sceneCount(); ++i) known += (i ? ", " : "") + runtime.sceneName(i);
            printError("--scene: unknown scene '" + options.scene + "' (known: " + known + ")");
            return kExitUsage;
        }
    }

    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        printError("cannot create the data folder " + options.dataDir.string() + ": " + ec.message());
        return kExitFailure;
    }
    // Playing on a folder that cannot be written would lose every step of progress: stop at once,
    // with the one reason, before the lock, the log or the store report it each their own way.
    if (const std::string why = dataFolderWriteError(options.dataDir); !why.empty()) {
        printError("cannot save progress in the data folder " + options.dataDir.string() + " (" + why +
                   "); velmora does not start rather than lose it. Free some disk space, make the folder "
                   "writable, or choose another with --data-dir");
        return kExitFailure;
    }
    // Before the log and the store are touched: a second game must not truncate the first one's log.
    const DataFolderLock lock(options.dataDir);
    if (!lock.held()) {
        printError(lock.error());
        return kExitFailure;
    }
    LogFile logFile(logFilePath(options.dataDir));
    if (!logFile.isOpen()) engine::Log::warning("Cannot write the log file in " + options.dataDir.string());

    runtime.app().setDataFolder(options.dataDir);
    if (options.memoryMB) runtime.app().overrideSystemMemoryMB(*options.memoryMB);
    auto settings = openSettingsStore(options.dataDir);
    if (!settings) {
        // Playing on without the store would lose the player's progress: stop instead.
        printError("cannot open the settings store in " + options.dataDir.string());
        return kExitFailure;
    }
    // The level the game is likely to open first (read past the trace: it is only a guess).
    const int firstLevel = options.level.value_or(settings->getInt(GameConstants::levelNum));
    const NavMeshPrebake navMesh([firstLevel] { return pitchNavInputOfStoredLevel(firstLevel); });
    runtime.setSettings(std::make_unique<TracedSettingsStore>(std::move(settings), runtime));

    // A fixed default keeps headless runs reproducible; a played game gets a fresh seed each launch.
    const bool reproducible = options.headless || options.screenshot();
    const std::uint64_t seed = options.seed.value_or(reproducible ? 1 : std::random_device{}());
    runtime.random().seed(seed);

    if (!options.traceFile.empty() && !runtime.trace().openFile(options.traceFile)) {
        printError("cannot write the trace to " + options.traceFile);
        return kExitFailure;
    }
    if (!options.inputFile.empty()) {
        runtime.input().setScript(engine::InputScript::load(options.inputFile));
        runtime.app().setScriptedStates(engine::InputScript::loadAppStates(options.inputFile));
    }
    if (options.level) runtime.settings().setInt(GameConstants::levelNum, *options.level);

    engine::Log::info("velmora " VELMORA_VERSION " starting (" + modeName(options) + ", seed " + std::to_string(seed) +
                      ", data in " + options.dataDir.string() + ")");
    installStopSignalHandlers();
    gameData.wait();
    GameData::get();  // a bad data file stops the game here, naming the file, field and reason
    setUpServices(runtime, options);
    if (options.frameReport) startFrameReport(runtime);
    runtime.loadScene(firstScene);

    int status = kExitOk;
    if (options.screenshot())
        status = runScreenshot(runtime, options);
    else if (options.headless)
        status = runHeadless(runtime, options);
    else
        status = runWindowed(runtime, options);
    // stderr, so "--trace -" keeps stdout pure JSON lines.
    if (options.frameReport) writeFrameReport(runtime, options, std::cerr);
    runtime.trace().flush();
    if (runtime.trace().writeFailed() && status == kExitOk) {
        const std::string where = options.traceFile == "-" ? "standard output" : options.traceFile;
        printError("cannot write the trace to " + where + ": " + runtime.trace().writeError());
        return kExitFailure;
    }
    return status;
}

}  // namespace velmora::app
