#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/AnalyticsParameters.h"
#include "sdk/common/SdkProfile.h"

namespace sdk {

// In-process stand-in of the analytics service, with the surface the analytics hub and the game
// events call: consent per kind of use, the asynchronous dependency check, the default app
// instance, named events with parameters and the crash reporter's collection switch. Every call
// and answer is journaled under "analytics"; every event is also an `analytics` trace line.
// Process-wide, as the real one is; reset() starts a fresh process.
class AnalyticsSdk {
  public:
    static constexpr const char* kJournalName = "analytics";

    enum class ConsentType { AdUserData, AnalyticsStorage, AdPersonalization, AdStorage };
    enum class DependencyStatus { Available, Unavailable };

    static AnalyticsSdk& get();
    static void reset();

    void setProfile(AnalyticsProfile profile) { profile_ = std::move(profile); }

    void setConsent(const std::vector<std::pair<ConsentType, bool>>& consent);
    // Answers on the main thread after the profile's time; throws when the profile makes this
    // check fail at the call.
    void checkAndFixDependencies(std::function<void(DependencyStatus)> answer);
    void createDefaultApp();
    void setCrashCollectionEnabled(bool on);
    void logEvent(const std::string& name, const AnalyticsParameters& parameters = {});

    // Tests: every later logEvent throws with this message (empty: none does).
    void failEvents(std::string message) { failEvents_ = std::move(message); }

    // What tests read.
    bool crashCollection() const { return crashCollection_; }
    const std::vector<std::pair<ConsentType, bool>>& consent() const { return consent_; }
    int checks() const { return checks_; }

  private:
    AnalyticsSdk() = default;

    AnalyticsProfile profile_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::vector<std::pair<ConsentType, bool>> consent_;
    bool crashCollection_ = false;
    int checks_ = 0;
    std::string failEvents_;
};

}  // namespace sdk
