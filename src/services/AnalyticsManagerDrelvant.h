#pragma once
#include "store/GenericSingletonClass.h"

// Turns game moments into named analytics events. The level state driver reports level
// progress through LevelsAnalytics.
class AnalyticsManagerDrelvant : public GenericSingletonClass<AnalyticsManagerDrelvant> {
  public:
    enum class LevelStates { started, ended, win, lost, restarted };
    static const char* name(LevelStates state);

    void LevelsAnalytics(int episodeno, int levelno, LevelStates lvlstate);
};
