#pragma once

// The level-end interstitial pacing values. All 0 until the remote record supplies positive ones;
// written only by AdSequenceFetcher, read only by the pacing. Nothing is persisted: the values come
// again from the remote record at each launch.
class GenericVariables {
  public:
    static inline int Ad_Start_Level = 0;           // interstitials only after levels numbered above this
    static inline int Ad_Level_Pass_Frequency = 0;  // passes since the last request that allow one
    static inline int Ad_Level_Fail_Frequency = 0;  // fail events since the last request that allow one
    static inline int Ad_delay = 0;                 // seconds a level must have run before one is considered

    static void reset() { Ad_Start_Level = Ad_Level_Pass_Frequency = Ad_Level_Fail_Frequency = Ad_delay = 0; }
};
