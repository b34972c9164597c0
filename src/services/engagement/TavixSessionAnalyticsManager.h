#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "services/engagement/SessionThreshold.h"

// Reports how long the app has been running: counts real seconds from its start (a game held at
// time scale 0 keeps counting) and, at the minute marks whose switch is on, sends the milestone to
// the attribution and analytics services and raises its event. Once per process; nothing is
// stored.
class TavixSessionAnalyticsManager : public engine::Component {
  public:
    static constexpr int kLastTick = 2400;

    static inline engine::Handle<TavixSessionAnalyticsManager> Instance;

    // One event per milestone, raised whether or not the milestone could be sent, each of its own
    // callback type.
    using on1minute = engine::Event<>;
    using on2minute = engine::Event<>;
    using on3minute = engine::Event<>;
    using on4minute = engine::Event<>;
    using on5minute = engine::Event<>;
    using on10minute = engine::Event<>;
    using on15minute = engine::Event<>;
    using on20minute = engine::Event<>;
    using on25minute = engine::Event<>;
    using on30minute = engine::Event<>;
    using on35minute = engine::Event<>;
    using on40minute = engine::Event<>;
    static inline on1minute on1minuteMethod;
    static inline on2minute on2minuteMethod;
    static inline on3minute on3minuteMethod;
    static inline on4minute on4minuteMethod;
    static inline on5minute on5minuteMethod;
    static inline on10minute on10minuteMethod;
    static inline on15minute on15minuteMethod;
    static inline on20minute on20minuteMethod;
    static inline on25minute on25minuteMethod;
    static inline on30minute on30minuteMethod;
    static inline on35minute on35minuteMethod;
    static inline on40minute on40minuteMethod;

    // Which milestones are reported (scene data; all off by default).
    bool for1minutes = false, for2minutes = false, for3minutes = false, for4minutes = false, for5minutes = false,
         for10minutes = false, for15minutes = false, for20minutes = false, for25minutes = false, for30minutes = false,
         for35minutes = false, for40minutes = false;

    // The minutes of the last milestone passed with its switch on.
    int currentMinutes = 0;

    void onWake() override;
    void onStart() override;
    void onDestroy() override;

    static std::string thresholdName(SessionThreshold threshold);
    static void resetProcessState();

  private:
    engine::Routine track();
    void evaluate(int tick);
    void sendSessionAnalytics(SessionThreshold threshold);
};
