#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

// Copies the remote record "AdsSequence" into GenericVariables. It lives in the plugin scene and
// runs once the remote-configuration store holds fetched values; it reads that store unless a
// source is given, and without either a fetch applies nothing.
class AdSequenceFetcher : public engine::Component {
  public:
    struct AdsSequence {
        int Ad_Start_Level = 0;
        int Ad_Level_Pass_Frequency = 0;
        int Ad_Level_Fail_Frequency = 0;
        int Ad_delay = 0;
    };

    // The largest values taken from the record: a misconfigured record must not switch the
    // interstitials off for good (a start level of a million) or hold them for hours.
    static constexpr int kMaxStartLevel = 1000;
    static constexpr int kMaxFrequency = 100;
    static constexpr int kMaxDelaySeconds = 3600;
    // A refused value is quoted in the log up to this many characters.
    static constexpr std::size_t kMaxLoggedValue = 40;

    // The remote text value of a name, empty when none is configured. Unset: the store's JSON
    // variable of that name.
    using RemoteText = std::function<std::string(const std::string& name)>;
    static inline RemoteText remoteSource;

    AdsSequence fetchAdsSequence;

    void fetchOnlineValues();
    // Writes fetchAdsSequence in its JSON form to <data folder>/Resources/AdsSequence.json.
    void CreateJasonOfLocalSettings();

    // The record read from its JSON form: missing members read 0, and so does a member that is
    // not a whole number (logged, naming it); false (logged) when the text is not a JSON object.
    static bool parse(const std::string& json, AdsSequence& out);
    static std::string toJson(const AdsSequence& record);
    // Copies each value inside its range (above 0, at most its maximum) into GenericVariables.
    static void apply(const AdsSequence& record);

    const engine::OpTable* operations() const override;
};
