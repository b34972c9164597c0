#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/analytics/SecondAnalyticsSdk.h"

// Launch counting and the days and foreground events of the second analytics service, with thin
// wrappers for its ad, progression and first-launch events. One copy lives for the process.
class ByteBrewAnalyticsManager : public engine::Component {
  public:
    using AdType = sdk::SecondAnalyticsSdk::AdType;
    using ProgressionStatus = sdk::SecondAnalyticsSdk::ProgressionStatus;

    static constexpr double kDaysDelaySeconds = 5.0;
    static inline const std::string LaunchCountKey = "ByteBrewConstant";
    static inline const std::string FirstOpenKey = "FirstOpenDate";  // UTC, ISO-8601
    static inline const std::string DayCountKey = "DayCount";

    // The first copy that woke.
    static inline engine::Handle<ByteBrewAnalyticsManager> instance;

    // Scene settings.
    bool shouldDoInitilization = false;
    bool dontDestroyOnLoad = true;
    bool shouldSendDaysAnalysis = true;

    void onWake() override;
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

    bool isFirstSession() const;
    void daysAnalysis();

    void adAnalysis(AdType type);
    void adAnalysis(AdType type, const std::string& placements);
    void adAnalysis(AdType type, const std::string& placements, const std::string& id);
    void adAnalysis(AdType type, const std::string& placements, const std::string& id, const std::string& madiation);
    void levelAnalytics(ProgressionStatus status, int level);
    void levelAnalytics(ProgressionStatus status, const std::string& episodeName, int level);
    void firstJourneyAnalytics(const std::string& state);

    const engine::OpTable* operations() const override;

    static void resetProcessState();

  private:
    engine::Routine sendDaysLater();
    void OnApplicationPause(bool paused);
    // Every event here waits for the service to report itself initialised; before that it is
    // dropped with a log line.
    bool serviceReady(const std::string& event) const;
    template <class Send>
    void send(const std::string& event, Send sendIt);
};
