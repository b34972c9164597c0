#include "levelcheck/LevelSolver.h"

#include <algorithm>
#include <cmath>

#include "game/KickRules.h"
#include "game/PlayerController.h"
#include "scenes/level/PitchGeometry.h"

namespace velmora::levelcheck {

namespace {

constexpr double kReadyTimeout = 12.0;  // seconds after the last swipe to wait for the next kicker
constexpr double kOutcomeTime = 16.0;   // seconds after a swipe to wait for a goal
constexpr float kMinDrawn = 2.1f;       // a swipe must be longer than the line threshold on the plane
constexpr float kCutOff = 44.0f;        // a little inside the kick cone

bool inCone(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& to) {
    glm::vec3 d = to - from;
    d.y = 0.0f;
    return KickRules::angleDegrees(KickRules::safeNormalize(d), forward) < kCutOff;
}

std::vector<glm::vec3> goalTargets() {
    std::vector<glm::vec3> out;
    for (float dz : {0.0f, -1.6f, 1.6f, -2.8f, 2.8f})
        for (float y : {1.0f, 0.5f, 1.8f}) out.push_back({pitch::kGoalLineX + 1.0f, y, pitch::kCentreZ + dz});
    return out;
}

}  // namespace

std::vector<LevelSolver::Candidate> LevelSolver::candidates(LevelRun& run, double at) {
    std::vector<Candidate> out;
    glm::vec3 pivot, forward;
    if (!run.kicker(pivot, forward)) return out;

    // Where the swipe begins: on the grass in front of the kicker (farther ahead for a softer,
    // shorter line), or right behind him when a longer line is needed.
    const glm::vec3 starts[] = {pivot + forward * 0.3f, pivot - forward * 0.7f, pivot + forward * 1.6f,
                                pivot + forward * 2.8f};

    auto add = [&](const glm::vec3& target, float bow, float priority) {
        if (!inCone(pivot, forward, target)) return;
        const glm::vec2 end = run.screenOf(target);
        if (end.x < 0 || end.x > LevelRun::kScreen.x || end.y < 0 || end.y > LevelRun::kScreen.y) return;
        for (const glm::vec3& s : starts) {
            const glm::vec2 start = run.screenOf(s);
            if (run.drawnLength(start, end) <= kMinDrawn) continue;
            PlannedSwipe swipe;
            swipe.t = at;
            const glm::vec2 chord = end - start;
            const glm::vec2 side = glm::normalize(glm::vec2(-chord.y, chord.x));
            for (int i = 0; i <= 8; ++i) {
                const float t = static_cast<float>(i) / 8.0f;
                swipe.points.push_back(start + chord * t + side * (bow * 4.0f * t * (1.0f - t)));
            }
            out.push_back({swipe, priority + 0.1f * static_cast<float>(&s - starts)});
        }
    };

    int i = 0;
    for (const glm::vec3& g : goalTargets()) {
        add(g, 0.0f, static_cast<float>(i) * 0.01f);
        for (float bow : {160.0f, -160.0f, 320.0f, -320.0f}) add(g, bow, 1.0f + static_cast<float>(i) * 0.01f);
        ++i;
    }
    // Passes: at a mate's body, or on the grass ahead of him towards the goal.
    for (PlayerController* p : run.runtime().findAll<PlayerController>()) {
        if (p->entity().tag() != "Player" || p->playerTookPosition) continue;
        const glm::vec3 at3 = p->transform().position();
        const float nearer = glm::distance(at3, pitch::kGoalPoint);
        const glm::vec3 towardGoal = KickRules::safeNormalize(glm::vec3(pitch::kGoalPoint.x - at3.x, 0.0f,
                                                                        pitch::kGoalPoint.z - at3.z));
        for (const glm::vec3& t : {at3 + glm::vec3(0.0f, 1.0f, 0.0f), at3, at3 + towardGoal * 2.0f}) {
            add(t, 0.0f, 2.0f + nearer * 0.01f);
            add(t, 120.0f, 2.5f + nearer * 0.01f);
            add(t, -120.0f, 2.5f + nearer * 0.01f);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) { return a.priority < b.priority; });
    return out;
}

bool LevelSolver::readyAfter(const std::vector<PlannedSwipe>& prefix, double& readyAt, std::vector<Candidate>& out) {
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
    readyAt = run.time() + 0.05;
    out = candidates(run, readyAt);
    return true;
}

std::optional<std::vector<PlannedSwipe>> LevelSolver::solve() {
    std::vector<std::vector<PlannedSwipe>> frontier{{}};
    for (int kick = 0; kick < maxKicks_ && !frontier.empty(); ++kick) {
        std::vector<std::vector<PlannedSwipe>> next;
        for (const auto& prefix : frontier) {
            double at = 0.0;
            std::vector<Candidate> options;
            if (!readyAfter(prefix, at, options)) continue;
            int kept = 0;
            for (const Candidate& c : options) {
                std::vector<PlannedSwipe> play = prefix;
                play.push_back(c.swipe);
                LevelRun run(level_);
                ++stats_.runs;
                run.setSwipes(play);
                const int before = static_cast<int>(prefix.size());
                run.runToOutcome(at + kOutcomeTime);
                if (run.passed()) return play;
                if (!run.failed() && run.takePositions() > before && kept < 4 && kick + 1 < maxKicks_) {
                    next.push_back(play);
                    ++kept;
                }
            }
        }
        if (next.size() > 10) next.resize(10);
        frontier = std::move(next);
    }
    return std::nullopt;
}

}  // namespace velmora::levelcheck
