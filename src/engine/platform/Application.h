#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/WallClock.h"

namespace engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

// A scripted trip of the app to the background or back, at a real time in seconds since start.
struct AppStateChange {
    double t = 0.0;
    bool background = false;
};

// Facts about the running application and the device it runs on.
class Application {
  public:
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    const std::string& productName() const { return productName_; }
    void setProductName(std::string n) { productName_ = std::move(n); }

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    void setDataFolder(std::filesystem::path p) { dataFolder_ = std::move(p); }

    // System memory in MB: the machine's own unless overridden (--memory-mb, tests).
    int systemMemoryMB() const;
    void overrideSystemMemoryMB(int mb) { memoryOverrideMB_ = mb; }

    Reachability internetReachability() const { return reachability_; }
    void setInternetReachability(Reachability r) { reachability_ = r; }

    // The screen's sleep timeout (-1 never sleeps); kept for the services that set it.
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int t) { sleepTimeout_ = t; }

    // The wall clock; the frame loop advances it by each frame's real seconds.
    WallClock& clock() { return clock_; }
    const WallClock& clock() const { return clock_; }

    bool paused() const { return paused_; }
    bool focused() const { return focused_; }
    void setPaused(bool paused);
    void setFocused(bool focused);
    // Told of every change of the two flags. The component runtime listens here and raises its
    // multicast events (Runtime::onApplicationPause and onApplicationFocus), where objects subscribe.
    void setListeners(std::function<void(bool paused)> onPause, std::function<void(bool focused)> onFocus);

    // Scripted trips to the background (an input script's "app" entries), played by the frame
    // loops as their times fall due: going out loses focus and then pauses, coming back resumes
    // and then regains focus, in the order a device reports them.
    void setScriptedStates(std::vector<AppStateChange> changes);
    void playScriptedStates(double realTime);

    // Opens an http or https address in the desktop's browser, never through a shell.
    // Returns false (and opens nothing) for any other scheme.
    bool openUrl(const std::string& url);
    static bool isWebUrl(const std::string& url);

    // Whether something shows the frames (a window, a screenshot). Work whose only result is a
    // picture, such as the goal net's cloth, runs only then: headless play never reads it.
    bool framesShown() const { return framesShown_; }
    void setFramesShown(bool shown) { framesShown_ = shown; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    int targetFrameRate_ = -1;
    std::string productName_ = "velmora";
    std::filesystem::path dataFolder_ = ".";
    int memoryOverrideMB_ = 0;
    Reachability reachability_ = Reachability::ViaLocalArea;
    int sleepTimeout_ = -2;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool framesShown_ = false;
    WallClock clock_;
    std::function<void(bool)> onPause_, onFocus_;
    std::vector<AppStateChange> scripted_;
    std::size_t nextScripted_ = 0;
};

}  // namespace engine
