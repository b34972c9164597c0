#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace velmora {

// One swipe of a scripted play: screen points on the 1080×1920 script screen.
struct PlannedSwipe {
    double t = 0.0;
    std::vector<glm::vec2> points;
    double duration = 0.35;
};

// How a level run reaches the level.
enum class LevelStart {
    Menu,   // the game scene loaded first, as `--scene MainMenu` does
    Plain,  // through the consent and plugin scenes, as the game starts
};

// A level played headless in this process, from a fresh runtime, with scripted swipes: what the
// level checker searches with and what the stored solutions are replayed through.
//
// Its clock reads as if the level had been started from the menu, whichever way it was started:
// swipe times and the times given to runUntil are on that clock, so one input plays the same
// level from either start.
class LevelRun {
  public:
    static constexpr glm::ivec2 kScreen{1080, 1920};
    static constexpr double kFrame = 1.0 / 60.0;

    explicit LevelRun(int level, std::uint64_t seed = 1, LevelStart start = LevelStart::Menu);

    engine::Runtime& runtime() { return *runtime_; }
    void setSwipes(const std::vector<PlannedSwipe>& swipes);
    // How much later than from the menu the level was built (0 for a menu start).
    double startDelay() const { return startDelay_; }

    double time() const { return runtime_->time().realTime - startDelay_; }
    void runUntil(double t);
    // Plays on until passed or failed, or until time t.
    void runToOutcome(double t);

    bool passed() const { return count("Onpassed") > 0; }
    bool failed() const { return count("Onfailed") > 0; }
    int takePositions() const { return count("OntakingPosition"); }
    // Trace lines of this event since the current level started.
    int count(const std::string& event) const;

    // Taps the UI element of this name at the next frame, through the real pointer path.
    void tap(const std::string& name);
    // Plays on until the game scene has been loaded again (a result screen's next or retry), then
    // starts the level clock and the counts afresh, so the new level's input runs as from a
    // menu start. False when no reload comes by `maxSeconds` of real time.
    bool continueIntoReload(double maxSeconds);
    // The game scene has just been loaded again by other means (a player loop's own taps):
    // starts the level clock and the counts afresh, as continueIntoReload does.
    void restartLevelClock();
    // Drops the trace lines kept so far (between levels of a long run, which would otherwise
    // hold every line of every level); counts start from here.
    void forgetTrace();

    // The kicker holds the ball parked and input is on: a swipe now can kick.
    bool readyToKick() const;
    // The kicker's aim pivot (position on the ground and facing); false when there is none.
    bool kicker(glm::vec3& position, glm::vec3& forward) const;
    glm::vec2 screenOf(const glm::vec3& world) const;
    // Distance between two screen points on the swipe's drawing plane, in world units.
    float drawnLength(glm::vec2 a, glm::vec2 b) const;

    static std::string toJson(const std::vector<PlannedSwipe>& swipes);
    static std::vector<PlannedSwipe> fromFile(const std::string& path);

  private:
    std::unique_ptr<engine::Runtime> runtime_;
    double startDelay_ = 0.0;
    std::size_t traceFrom_ = 0;  // first trace line of the current level
};

}  // namespace velmora
