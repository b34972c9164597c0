// The served remote value "AdsSequence": parsed, applied to the pacing, and written back.
#include "FuzzInput.h"
#include "services/ads/AdSequenceFetcher.h"
#include "services/ads/GenericVariables.h"

// Feeds the input to the parser and, when it is accepted, checks both the ranges apply() leaves in
// GenericVariables and whether toJson() gives text that parses back to the same four fields.
// GenericVariables is static state that outlives a call, so it is reset first, or values from one
// input could reach the checks of the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AdSequenceFetcher::AdsSequence record;
    GenericVariables::reset();
    if (!AdSequenceFetcher::parse(fuzz::text(data, size), record)) return 0;
    AdSequenceFetcher::apply(record);
    fuzz::check(
        GenericVariables::Ad_Start_Level >= 0 && GenericVariables::Ad_Start_Level <= AdSequenceFetcher::kMaxStartLevel,
        "a start level out of range");
    fuzz::check(GenericVariables::Ad_Level_Pass_Frequency >= 0 &&
                    GenericVariables::Ad_Level_Pass_Frequency <= AdSequenceFetcher::kMaxFrequency &&
                    GenericVariables::Ad_Level_Fail_Frequency >= 0 &&
                    GenericVariables::Ad_Level_Fail_Frequency <= AdSequenceFetcher::kMaxFrequency,
                "a frequency out of range");
    fuzz::check(GenericVariables::Ad_delay >= 0 && GenericVariables::Ad_delay <= AdSequenceFetcher::kMaxDelaySeconds,
                "a delay out of range");
    AdSequenceFetcher::AdsSequence again;
    // The round trip starts from the parsed record, not from the applied variables, so whatever
    // parse() accepts must also be something toJson() can write.
    fuzz::check(AdSequenceFetcher::parse(AdSequenceFetcher::toJson(record), again), "its own form does not read");
    fuzz::check(again.Ad_Start_Level == record.Ad_Start_Level && again.Ad_delay == record.Ad_delay &&
                    again.Ad_Level_Pass_Frequency == record.Ad_Level_Pass_Frequency &&
                    again.Ad_Level_Fail_Frequency == record.Ad_Level_Fail_Frequency,
                "its own form reads back different");
    return 0;
}
