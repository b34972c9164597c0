/*
 * Steps a runtime of its own in fixed frames and reads the outcome from the trace it keeps in
 * memory. Two values mark the current level: startDelay_ shifts real time onto the level clock,
 * and traceFrom_ is where its trace lines begin; restartLevelClock moves both. Callers construct,
 * set swipes, run, then ask passed or failed, and can repeat that after continueIntoReload. Swipes
 * are written by toJson and read back by fromFile.
 */
#include "levelrun/LevelRun.h"

#include <cstdio>
#include <stdexcept>

#include "engine/EngineModules.h"
#include "engine/data/JsonReader.h"
#include "engine/platform/InputScript.h"
#include "engine/render/Camera.h"
#include "game/ball/BallController.h"
#include "game/ball/InputManager.h"
#include "game/ball/LineRendererScript.h"
#include "game/players/PlayerManager.h"
#include "scenes/BuildList.h"
#include "store/GameConstants.h"

namespace velmora {

namespace {
constexpr const char* kGameScene = "MainMenu";
constexpr double kLongestStartUp = 30.0;  // seconds the start-up scenes may take before the game scene
}  // namespace

LevelRun::LevelRun(int level, std::uint64_t seed, LevelStart start) : runtime_(std::make_unique<engine::Runtime>()) {
    engine::installEngineModules(*runtime_);
    registerBuildList(*runtime_);
    runtime_->trace().keepInMemory(true);
    // Seed, screen size and stored level are set before the first scene load, so the scenes are
    // built with them.
    runtime_->random().seed(seed);
    runtime_->input().setScreenSize(kScreen);
    GameConstants::setLevelNumber(level);
    // Either way the first frame ends with a scene load, as the game's own first frame does.
    runtime_->loadScene(start == LevelStart::Menu ? runtime_->sceneIndex(kGameScene) : 0);
    runtime_->frame(kFrame);
    const double firstSceneBuilt = runtime_->time().realTime;
    while (runtime_->activeSceneName() != kGameScene) {
        // Measured on the runtime's clock, which advances by frames; the limit keeps a start-up
        // that gets stuck from looping forever.
        if (runtime_->time().realTime > kLongestStartUp)
            throw std::runtime_error(std::string("the start-up scenes never loaded ") + kGameScene);
        runtime_->frame(kFrame);
    }
    // A menu start skips the loop and gets 0. If the game scene comes 90 frames later, this is
    // 1.5, and a swipe planned at t = 1 is played at 2.5 of real time.
    startDelay_ = runtime_->time().realTime - firstSceneBuilt;
}

// The shift is fixed into the samples here, so after a reload set the swipes once the level clock
// has been restarted. Samples are joined in the order given, without sorting.
void LevelRun::setSwipes(const std::vector<PlannedSwipe>& swipes) {
    std::vector<engine::PointerSample> samples;
    for (const PlannedSwipe& s : swipes) {
        auto part = engine::InputScript::expandSwipe(s.t + startDelay_, s.points, s.duration);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    runtime_->input().setScript(std::move(samples));
}

// The tolerance absorbs the rounding of summed 1/60 steps: at 0.9999999999 a target of 1.0 counts
// as reached and costs no extra frame.
void LevelRun::runUntil(double t) {
    while (time() < t - 1e-9) runtime_->frame(kFrame);
}

// The outcome is checked before each frame, so a level already decided plays no further.
void LevelRun::runToOutcome(double t) {
    while (time() < t - 1e-9 && !passed() && !failed()) runtime_->frame(kFrame);
}

int LevelRun::count(const std::string& event) const {
    // Both quotes are part of the key, so a longer event name that merely starts the same is not
    // counted.
    const std::string key = "\"event\":\"" + event + "\"";
    const auto& lines = runtime_->trace().lines();
    int n = 0;
    for (std::size_t i = traceFrom_; i < lines.size(); ++i)
        if (lines[i].find(key) != std::string::npos) ++n;
    return n;
}

void LevelRun::tap(const std::string& name) {
    engine::PointerSample press;
    // The runtime's own real time, not the level clock, so no startDelay_ is added. The release
    // follows one frame later.
    press.t = runtime_->time().realTime;
    press.down = true;
    press.tap = name;
    engine::PointerSample release = press;
    release.t += kFrame;
    release.down = false;
    runtime_->input().setScript({press, release});
}

bool LevelRun::continueIntoReload(double maxSeconds) {
    // traceFrom_ stays put while waiting, so the two counts compare and any rise means a new load.
    const int loadsBefore = count("sceneLoaded");
    const double giveUp = runtime_->time().realTime + maxSeconds;
    while (count("sceneLoaded") == loadsBefore) {
        if (runtime_->time().realTime > giveUp) return false;
        runtime_->frame(kFrame);
    }
    restartLevelClock();
    return true;
}

// If the load is seen at real time 12, the clock's zero lies at 12 - 1/60 and time() reads one
// frame.
void LevelRun::restartLevelClock() {
    // The frame that loaded the scene stands where a menu start's first frame does.
    startDelay_ = runtime_->time().realTime - kFrame;
    traceFrom_ = runtime_->trace().lines().size();
}

void LevelRun::forgetTrace() {
    runtime_->trace().forgetLines();
    // The kept lines start from index 0 again; the old offset would pass over new ones.
    traceFrom_ = 0;
}

bool LevelRun::readyToKick() const {
    // Looked up on each call, so no pointer is held across scene loads.
    const BallController* ball = runtime_->findFirst<BallController>();
    const InputManager* input = runtime_->findFirst<InputManager>();
    if (!ball || !input) return false;
    return ball->myCurrentState == BallCurrentState::grabByPlayer && input->takeInput && !input->istaped &&
           !ball->levePassed && !ball->leveFailed && input->currentPlayerTrans;
}

bool LevelRun::kicker(glm::vec3& position, glm::vec3& forward) const {
    const InputManager* input = runtime_->findFirst<InputManager>();
    if (!input || !input->currentPlayerTrans) return false;
    const engine::Transform& pivot = input->currentPlayerTrans->transform();
    position = pivot.position();
    forward = pivot.forward();
    forward.y = 0.0f;
    // A pivot facing straight up or down has no direction left once flattened, and normalizing it
    // would divide by nearly zero. Both outputs have been written by then, so use them only when
    // the result is true.
    if (glm::length(forward) < 1e-4f) return false;
    forward = glm::normalize(forward);
    return true;
}

glm::vec2 LevelRun::screenOf(const glm::vec3& world) const {
    const engine::Camera* cam = engine::Camera::main();
    return cam ? glm::vec2(cam->worldToScreenPoint(world, kScreen)) : glm::vec2(0.0f);
}

float LevelRun::drawnLength(glm::vec2 a, glm::vec2 b) const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return 0.0f;
    // The same depth the swipe line is drawn at, so the length matches that line; pixels alone
    // would not give world units.
    const float depth = LineRendererScript::kDrawDepth;
    return glm::distance(cam->screenToWorldPoint({a, depth}, kScreen), cam->screenToWorldPoint({b, depth}, kScreen));
}

std::string LevelRun::toJson(const std::vector<PlannedSwipe>& swipes) {
    std::string out = "{\n  \"swipes\": [\n";
    char buf[64];
    for (std::size_t i = 0; i < swipes.size(); ++i) {
        const PlannedSwipe& s = swipes[i];
        // Times and points are rounded on writing: a point at 540.26 is stored as 540.3, so a
        // replay from the file may differ slightly from the swipes in memory.
        std::snprintf(buf, sizeof buf, "    {\"t\": %.4f, \"duration\": %.3f, \"points\": [", s.t, s.duration);
        out += buf;
        for (std::size_t j = 0; j < s.points.size(); ++j) {
            std::snprintf(buf, sizeof buf, "%s[%.1f, %.1f]", j ? ", " : "", s.points[j].x, s.points[j].y);
            out += buf;
        }
        // The comma goes only between swipes, since JSON allows none after the last.
        out += i + 1 < swipes.size() ? "]},\n" : "]}\n";
    }
    return out + "  ]\n}\n";
}

std::vector<PlannedSwipe> LevelRun::fromFile(const std::string& path) {
    const engine::JsonReader doc(engine::JsonReader::parseFile(path), path);
    std::vector<PlannedSwipe> out;
    for (const engine::JsonReader& s : doc.items("swipes")) {
        PlannedSwipe p;
        p.t = s.number("t", 0.0, 3600.0);
        p.duration = s.number("duration", 0.01, 60.0);
        for (const engine::JsonReader& pt : s.items("points")) p.points.push_back(pt.asVec2());
        // One point gives no stroke to expand, so such an entry is reported at its own place in
        // the file.
        if (p.points.size() < 2) s.at("points").fail("a swipe needs at least two points");
        out.push_back(p);
    }
    return out;
}

}  // namespace velmora
