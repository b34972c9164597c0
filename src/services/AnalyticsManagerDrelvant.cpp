/*
 * Translates a level state to its lowercase event text and emits it with the episode and level
 * numbers through the runtime.
 */
#include "services/AnalyticsManagerDrelvant.h"

#include "engine/core/Runtime.h"

const char* AnalyticsManagerDrelvant::name(LevelStates state) {
    switch (state) {
        case LevelStates::started: return "started";
        case LevelStates::ended: return "ended";
        case LevelStates::win: return "win";
        case LevelStates::lost: return "lost";
        case LevelStates::restarted: return "restarted";
    }
    return "";
}

// Emits at once and keeps no state, so repeated calls give repeated events.
void AnalyticsManagerDrelvant::LevelsAnalytics(int episodeno, int levelno, LevelStates lvlstate) {
    runtime().emit("LevelsAnalytics", {{"episode", episodeno}, {"level", levelno}, {"state", name(lvlstate)}});
}
