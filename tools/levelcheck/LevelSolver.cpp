#include "levelcheck/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <map>

#include "game/ball/KickRules.h"
#include "game/players/PlayerController.h"
#include "levelrun/StoredSolutions.h"
#include "scenes/level/PitchGeometry.h"

namespace velmora::levelcheck {

namespace {

constexpr double kReadyTimeout = 12.0;  // seconds after a take-position to wait until a swipe can kick
constexpr double kOutcomeTime = 16.0;   // seconds after a swipe to wait for a goal or a new kicker
constexpr double kCheckStep = 0.1;      // how often a run's outcome is looked at (the trace scan is not free)
constexpr float kMinDrawn = 2.1f;       // a swipe must be longer than the line threshold on the plane
constexpr float kCutOff = 44.0f;        // a little inside the kick cone
constexpr float kShotRange = 42.0f;     // beyond this a shot is not worth trying
constexpr float kShootFirst = 32.0f;    // nearer than this the kicker's own target is the goal
// The beam at width 1; a wider search multiplies each of these.
constexpr int kRunBudget = 5000;       // runs per level before the search gives up
constexpr int kTriesPerNode = 320;     // swipes tried from one kicker in position
constexpr int kNodesPerKicker = 3;     // ways of reaching the same kicker kept at one depth
constexpr int kNodesPerMate = 3;       // new kickers kept per target mate from one node
constexpr int kEnoughNewKickers = 10;  // out of shooting range, a node is done once it gave this many
constexpr int kFrontier = 9;           // kickers in position kept after each kick

bool inCone(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& to) {
    glm::vec3 d = to - from;
    d.y = 0.0f;
    return KickRules::angleDegrees(KickRules::safeNormalize(d), forward) < kCutOff;
}

std::vector<glm::vec3> goalTargets() {
    std::vector<glm::vec3> out;
    for (float dz : {0.0f, -1.6f, 1.6f, -2.8f, 2.8f, -3.3f, 3.3f})
        for (float y : {1.0f, 0.5f, 1.8f}) out.push_back({pitch::kGoalLineX + 1.0f, y, pitch::kCentreZ + dz});
    return out;
}

constexpr float kEdge = 8.0f;  // pixels kept clear of the screen's edge by a swipe

bool onScreen(const glm::vec2& p) {
    return p.x >= kEdge && p.x <= LevelRun::kScreen.x - kEdge && p.y >= kEdge && p.y <= LevelRun::kScreen.y - kEdge;
}

// The point where the line from `from` (on the screen) towards `to` leaves the screen.
glm::vec2 towardsEdge(const glm::vec2& from, const glm::vec2& to) {
    const glm::vec2 d = to - from;
    float reach = 1.0f;
    const glm::vec2 low(kEdge), high = glm::vec2(LevelRun::kScreen) - kEdge;
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] < 0.0f) reach = std::min(reach, (low[axis] - from[axis]) / d[axis]);
        if (d[axis] > 0.0f) reach = std::min(reach, (high[axis] - from[axis]) / d[axis]);
    }
    return from + d * std::max(0.0f, reach);
}

float goalDistance(const glm::vec3& p) {
    return glm::distance(glm::vec2(p.x, p.z), glm::vec2(pitch::kGoalPoint.x, pitch::kGoalPoint.z));
}

// The mate named by the last take-position in the run's trace.
std::string lastKicker(LevelRun& run) {
    const auto& lines = run.runtime().trace().lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->find("\"event\":\"OntakingPosition\"") == std::string::npos) continue;
        const auto at = it->find("\"player\":\"");
        if (at == std::string::npos) return {};
        const auto from = at + 10;
        return it->substr(from, it->find('"', from) - from);
    }
    return {};
}

}  // namespace

std::vector<LevelSolver::Candidate> LevelSolver::candidates(LevelRun& run, double at) {
    std::vector<Candidate> out;
    glm::vec3 pivot, forward;
    if (!run.kicker(pivot, forward)) return out;
    const float fromGoal = goalDistance(pivot);

    // Where the swipe begins: on the grass in front of the kicker (farther ahead for a softer,
    // shorter line), or right behind him when a longer line is needed.
    const glm::vec3 starts[] = {pivot + forward * 0.3f, pivot - forward * 0.7f, pivot + forward * 1.6f,
                                pivot + forward * 2.8f};

    auto add = [&](const glm::vec3& target, float bow, float priority) {
        if (!inCone(pivot, forward, target)) return;
        const glm::vec2 aim = run.screenOf(target);
        for (const glm::vec3& s : starts) {
            const glm::vec2 start = run.screenOf(s);
            if (!onScreen(start)) continue;
            // A target off the screen is aimed at by a line towards it that stops at the edge.
            const glm::vec2 end = onScreen(aim) ? aim : towardsEdge(start, aim);
            if (run.drawnLength(start, end) <= kMinDrawn) continue;
            // Played exactly as it will be stored (four decimals of time, a tenth of a pixel), so a
            // win found here is a win when the stored input is replayed.
            PlannedSwipe swipe;
            swipe.t = std::round(at * 1e4) / 1e4;
            const glm::vec2 chord = end - start;
            const glm::vec2 side = glm::normalize(glm::vec2(-chord.y, chord.x));
            for (int i = 0; i <= 8; ++i) {
                const float t = static_cast<float>(i) / 8.0f;
                const glm::vec2 p = start + chord * t + side * (bow * 4.0f * t * (1.0f - t));
                swipe.points.push_back(glm::round(p * 10.0f) / 10.0f);
            }
            out.push_back({swipe, priority + 0.1f * static_cast<float>(&s - starts)});
        }
    };

    // Near the goal the shot comes first; far from it the passes do.
    const float shotBase = fromGoal < kShootFirst ? 0.0f : 10.0f;
    const float passBase = fromGoal < kShootFirst ? 10.0f : 0.0f;
    if (fromGoal < kShotRange) {
        int i = 0;
        for (const glm::vec3& g : goalTargets()) {
            add(g, 0.0f, shotBase + static_cast<float>(i) * 0.01f);
            for (float bow : {160.0f, -160.0f, 320.0f, -320.0f})
                add(g, bow, shotBase + 1.0f + static_cast<float>(i) * 0.01f);
            ++i;
        }
    }
    // Passes: at a mate's body or head, on the grass ahead of him towards the goal, or to either
    // side of him; straight, or bent round whoever stands in the way.
    for (PlayerController* p : run.runtime().findAll<PlayerController>()) {
        if (p->entity().tag() != "Player" || p->playerTookPosition) continue;
        const glm::vec3 at3 = p->transform().position();
        const float nearer = goalDistance(at3) * 0.01f;
        const glm::vec3 towardGoal =
            KickRules::safeNormalize(glm::vec3(pitch::kGoalPoint.x - at3.x, 0.0f, pitch::kGoalPoint.z - at3.z));
        const glm::vec3 across(-towardGoal.z, 0.0f, towardGoal.x);
        const glm::vec3 targets[] = {at3 + glm::vec3(0.0f, 1.0f, 0.0f), at3, at3 + towardGoal * 2.0f,
                                     at3 + across * 2.0f, at3 - across * 2.0f};
        float rank = 0.0f;
        for (const glm::vec3& t : targets) {
            add(t, 0.0f, passBase + 2.0f + rank + nearer);
            add(t, 120.0f, passBase + 2.5f + rank + nearer);
            add(t, -120.0f, passBase + 2.5f + rank + nearer);
            add(t, 240.0f, passBase + 3.5f + rank + nearer);
            add(t, -240.0f, passBase + 3.5f + rank + nearer);
            rank += 0.2f;
        }
    }
    // Into space inside the cone: a mate who takes position facing past his target can still
    // find one running on to the ball.
    for (float distance : {9.0f, 15.0f, 22.0f}) {
        for (float degrees : {-38.0f, -24.0f, -10.0f, 10.0f, 24.0f, 38.0f}) {
            const glm::vec3 ahead = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * forward;
            add(pivot + ahead * distance, 0.0f, passBase + 5.0f + distance * 0.01f);
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Candidate& a, const Candidate& b) { return a.priority < b.priority; });
    return out;
}

bool LevelSolver::readyAfter(const std::vector<PlannedSwipe>& prefix, double& readyAt, std::vector<Candidate>& out,
                             float& fromGoal) {
    LevelRun run(level_);
    ++stats_.runs;
    run.setSwipes(prefix);
    const double last = prefix.empty() ? 0.0 : prefix.back().t + prefix.back().duration;
    const double limit = last + kReadyTimeout;
    run.runUntil(std::max(0.1, last + 0.2));
    while (run.time() < limit && !(run.readyToKick() && run.takePositions() >= static_cast<int>(prefix.size()))) {
        if (run.passed() || run.failed()) return false;
        run.runUntil(run.time() + 1.0 / 60.0);
    }
    if (!run.readyToKick()) return false;
    run.runUntil(run.time() + 0.2);
    // Half a frame off the frame grid, so the time as stored (four decimals) starts the swipe on
    // the same frame when it is replayed.
    readyAt = run.time() + 0.05 + 0.5 / 60.0;
    out = candidates(run, readyAt);
    glm::vec3 at, forward;
    fromGoal = run.kicker(at, forward) ? goalDistance(at) : 0.0f;
    return true;
}

LevelSolver::Outcome LevelSolver::play(const std::vector<PlannedSwipe>& swipes, double from, Node& reached) {
    LevelRun run(level_);
    ++stats_.runs;
    run.setSwipes(swipes);
    const int before = static_cast<int>(swipes.size()) - 1;
    run.runUntil(from);
    const double limit = from + kOutcomeTime;
    while (run.time() < limit) {
        run.runUntil(run.time() + kCheckStep);
        // Failed first: a goal that follows a failure within one look is no win, and a replay
        // stops at the failure.
        if (run.failed()) return Outcome::Failed;
        if (run.passed()) return Outcome::Passed;
        if (run.takePositions() > before) {
            reached.swipes = swipes;
            reached.kicker = lastKicker(run);
            glm::vec3 at, forward;
            reached.goalDistance = run.kicker(at, forward) ? goalDistance(at) : 1000.0f;
            return Outcome::NewKicker;
        }
    }
    return Outcome::Nothing;
}

bool LevelSolver::robust(const std::vector<PlannedSwipe>& swipes) {
    for (int shift = StoredSolutions::kEarliestShift; shift <= StoredSolutions::kLatestShift; ++shift) {
        if (shift == 0) continue;  // just won
        ++stats_.runs;
        if (!StoredSolutions::wins(level_, swipes, LevelStart::Menu, shift)) return false;
    }
    ++stats_.runs;
    return StoredSolutions::wins(level_, swipes, LevelStart::Plain);
}

bool LevelSolver::robustPass(const std::vector<PlannedSwipe>& swipes, double from, const std::string& kicker) {
    for (int shift = StoredSolutions::kEarliestShift; shift <= StoredSolutions::kLatestShift; ++shift) {
        if (shift == 0) continue;
        std::vector<PlannedSwipe> shifted = swipes;
        for (PlannedSwipe& s : shifted) s.t += shift * LevelRun::kFrame;
        Node reached;
        const Outcome o = play(shifted, from + shift * LevelRun::kFrame, reached);
        if (std::getenv("LEVELCHECK_VERBOSE"))
            std::fprintf(stderr, "  pass to %s shifted %d: outcome %d, kicker %s\n", kicker.c_str(), shift,
                         static_cast<int>(o), reached.kicker.c_str());
        if (o != Outcome::NewKicker || reached.kicker != kicker) return false;
    }
    return true;
}

std::optional<std::vector<PlannedSwipe>> LevelSolver::solve() {
    std::vector<Node> frontier{Node{}};
    for (int kick = 0; kick < maxKicks_ && !frontier.empty() && stats_.runs < kRunBudget * width_; ++kick) {
        std::vector<Node> next;
        for (const Node& node : frontier) {
            double at = 0.0;
            std::vector<Candidate> options;
            float fromGoal = 0.0f;
            if (!readyAfter(node.swipes, at, options, fromGoal)) continue;
            std::map<std::string, int> perMate;
            int tried = 0;
            int outcomes[4] = {0, 0, 0, 0};
            for (const Candidate& c : options) {
                if (tried++ >= kTriesPerNode * width_ || stats_.runs >= kRunBudget * width_) break;
                if (fromGoal > kShotRange && outcomes[2] >= kEnoughNewKickers * width_) break;
                std::vector<PlannedSwipe> swipes = node.swipes;
                swipes.push_back(c.swipe);
                Node reached;
                const Outcome o = play(swipes, at, reached);
                ++outcomes[static_cast<int>(o)];
                if (o == Outcome::Passed) {
                    if (robust(swipes)) return swipes;
                    ++stats_.fragileWins;
                    continue;
                }
                if (o != Outcome::NewKicker || kick + 1 >= maxKicks_) continue;
                // A kick that ends back with its own kicker chains nothing: it is a rebound, or the
                // kicker meeting his own ball, and no player would count it as a pass.
                if (reached.kicker == (node.kicker.empty() ? firstKicker_ : node.kicker)) continue;
                if (perMate[reached.kicker] >= kNodesPerMate * width_ || !robustPass(swipes, at, reached.kicker))
                    continue;
                ++perMate[reached.kicker];
                next.push_back(std::move(reached));
            }
            if (std::getenv("LEVELCHECK_VERBOSE"))
                std::fprintf(stderr,
                             "kick %d from %s (%.1f from goal): %zu options, %d failed, %d new kicker, %d stalled\n",
                             kick + 1, node.kicker.empty() ? "start" : node.kicker.c_str(), fromGoal, options.size(),
                             outcomes[1], outcomes[2], outcomes[3]);
        }
        // Keep the new kickers nearest the goal, a few ways of reaching each.
        std::stable_sort(next.begin(), next.end(),
                         [](const Node& a, const Node& b) { return a.goalDistance < b.goalDistance; });
        std::map<std::string, int> perKicker;
        std::vector<Node> kept;
        for (Node& n : next)
            if (perKicker[n.kicker]++ < kNodesPerKicker * width_ &&
                kept.size() < static_cast<std::size_t>(kFrontier * width_))
                kept.push_back(std::move(n));
        frontier = std::move(kept);
    }
    return std::nullopt;
}

}  // namespace velmora::levelcheck
