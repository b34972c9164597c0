/*
 * Sorts engine modules into frame phases when profiling starts, then turns the collected
 * FrameProfile into prefixed text lines at the end of the run. The statistics come first, then the
 * start-up marks, which differ between drawn and undrawn runs, and last the figures for the game
 * scene. Both functions work on the profile held by the same Runtime, so startFrameReport() has to
 * come before the frames that are to be counted.
 */
#include "app/FrameReport.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/ProcessStart.h"
#include "engine/animation/AnimationModule.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"

namespace velmora::app {

namespace {

// The scene of the played level in the build list.
constexpr const char* kGameScene = "MainMenu";

using Clock = engine::FrameProfile::Clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double steadyMs(Clock::time_point t) { return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count(); }

template <class... Args>
void line(std::ostream& out, const char* format, Args... args) {
    // Text past 255 characters is cut by snprintf, not written beyond the buffer.
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    out << "frame-report: " << text << '\n';
}

void statsLine(std::ostream& out, const char* name, const engine::FrameStats& s) {
    line(out, "%-10s mean %8.3f ms  p99 %8.3f ms  worst %8.3f ms", name, s.mean, s.p99, s.worst);
}

void markLine(std::ostream& out, const char* what, Clock::time_point at) {
    // With a start at 5000 ms on the clock and a mark at 5250 ms, this prints 250.0 ms after start
    // and 5250.000 as the stamp.
    line(out, "%s %.1f ms after start (steady clock %.3f ms)", what, msBetween(ProcessStart::time(), at), steadyMs(at));
}

}  // namespace

void startFrameReport(engine::Runtime& runtime) {
    runtime.profileFrames([](const engine::Module& m) {
        if (dynamic_cast<const engine::PhysicsModule*>(&m)) return engine::FramePhase::Physics;
        if (dynamic_cast<const engine::NavigationModule*>(&m)) return engine::FramePhase::Navigation;
        if (dynamic_cast<const engine::AnimationModule*>(&m)) return engine::FramePhase::Animation;
        return engine::FramePhase::Other;
    });
}

void writeFrameReport(engine::Runtime& runtime, const LaunchOptions& options, std::ostream& out) {
    const bool drawn = !options.headless && !options.screenshot();  // the window draws every frame
    engine::FrameProfile& p = runtime.frameProfile();
    p.finish();
    line(out, "frames %zu", p.frames());
    statsLine(out, "frame", p.total());
    for (std::size_t i = 0; i < engine::kFramePhaseCount; ++i) {
        const auto phase = static_cast<engine::FramePhase>(i);
        statsLine(out, engine::framePhaseName(phase), p.phase(phase));
    }
    if (drawn) {
        // Whichever came first: the window's own first frame or the end of the loop's first.
        auto first = p.firstShown();
        // The loop's end also stands in when the window reported no first frame of its own.
        if (const auto end = p.firstFrameEnd(); end && (!first || *end < *first)) first = end;
        if (first) markLine(out, "first frame drawn", *first);
        if (const auto content = p.firstContent()) markLine(out, "first frame with content", *content);
    } else if (const auto first = p.firstFrameEnd()) {
        markLine(out, "first frame", *first);
    }

    const engine::FrameProfile::SceneMark* game = p.firstLoadOf(runtime.sceneIndex(kGameScene));
    // A run that never loaded the game scene, or stopped before its first frame ended, has no
    // figures to give from here on.
    if (!game || !game->firstFrameEnd) return;
    markLine(out, "game scene first frame", *game->firstFrameEnd);
    line(out, "game scene build %.1f ms", msBetween(game->loadStart, *game->firstFrameEnd));
    if (!options.headless) return;
    // Wall and simulated time both count from the scene's load, so earlier start-up does not lower
    // the rate: 60 simulated seconds in 2000 ms of wall time give 30.0.
    const double wall = msBetween(game->loadStart, *p.lastFrameEnd()) / 1000.0;
    const double simulated = runtime.time().realTime - game->realTimeAtLoad;
    if (wall > 0.0) line(out, "simulated seconds per wall second %.1f", simulated / wall);
}

}  // namespace velmora::app
