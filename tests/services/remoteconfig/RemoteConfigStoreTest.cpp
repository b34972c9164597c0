/*
 * Drives remote values into FirebaseDataFetcher by three routes: a direct call to
 * FetchKeysFromFirebase, its own fetch from the scripted SDK, and a set relayed through
 * AdController's event. What arrives is checked in the variables, in their "remote." mirrors in
 * the settings, and in the complete and failed events. The last two tests turn to the hub,
 * TavixAnalysisManager, whose fetch has a retry cycle that the store's lacks. Fetches are answered
 * over simulated time, so a test must let the world run before it looks at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/NamedOps.h"
#include "sdk/analytics/EngineAnalytics.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"
#include "services/analytics/TavixAnalysisManager.h"
#include "services/remoteconfig/FirebaseDataFetcher.h"
#include "store/GameConstants.h"
#include "support/AnalyticsWorld.h"

using testing_support::AnalyticsWorld;
using Type = RemoteConfigVariable::FetchVariableType;
using Outcome = sdk::RemoteConfigProfile::Outcome;

namespace {

// Counts the raises of the scene events bound to it.
class Raises : public engine::Component {
  public:
    int count = 0;
    void hit() { ++count; }
    // Scene events are bound by operation name, so "hit" has to be in this table for
    // bind(complete, "hit") to reach the counter. The table is static and shared by all instances,
    // as it holds member pointers and no object state.
    const engine::OpTable* operations() const override {
        static const engine::OpTable table = engine::OpTable::of<Raises>({{"hit", &Raises::hit}});
        return &table;
    }
};

// Log lines that begin with `prefix` (the rest carries a wall-clock time).
int loggedStarting(const engine::LogCapture& log, const std::string& prefix) {
    int n = 0;
    // rfind with position 0 can match only at the start of the line, so a prefix that turns up
    // later in the text is not counted.
    for (const auto& line : log.lines()) n += line.text.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

sdk::RemoteConfigValues values(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    sdk::RemoteConfigValues out;
    for (const auto& [key, text] : pairs) out.emplace_back(key, sdk::RemoteConfigValue(text));
    return out;
}

struct RemoteStore : ::testing::Test {
    // Must stay the first member: the references below are initialised in declaration order from
    // objects that this world creates.
    AnalyticsWorld world;
    FirebaseDataFetcher& store = world.create("FirebaseDataFetcher").add<FirebaseDataFetcher>();
    Raises& complete = world.create("complete").add<Raises>();
    Raises& failed = world.create("failed").add<Raises>();

    RemoteStore() {
        store.onDataFetchedComplete.bind(complete, "hit");
        store.onDataFetchedFailed.bind(failed, "hit");
    }
    engine::SettingsStore& settings() { return world.runtime.settings(); }
    // Outcomes are used up one per fetch, in order, as the hub's retry test relies on. Each call
    // builds a new profile, so nothing carries over from an earlier one.
    void serve(std::vector<Outcome> fetches, sdk::RemoteConfigValues served = {}) {
        sdk::RemoteConfigProfile profile;
        profile.fetches = std::move(fetches);
        profile.values = std::move(served);
        sdk::RemoteConfigSdk::get().setProfile(profile);
    }
};

TEST_F(RemoteStore, ExactNamesFillTheFirstVariableOfThatNameAndReadsIgnoreTheType) {
    store.remoteConfigVariables = {
        {"Level_Cap", false, Type::INT, 1}, {"Level_Cap", false, Type::INT, 1}, {"Title", false, Type::TEXT}};
    // "level_cap" and "Cap" must both miss: names are compared whole and with case, unlike the
    // hub's items, where "Cap" would fill "Level_Cap". The first Level_Cap becomes 2 from "2.9",
    // and its duplicate stays at 1 and unsynced.
    store.FetchKeysFromFirebase(values({{"Level_Cap", "2.9"}, {"level_cap", "9"}, {"Cap", "9"}, {"Title", "Cup"}}));
    EXPECT_EQ(store.remoteConfigVariables[0].fetchVariableInt, 2);
    EXPECT_TRUE(store.remoteConfigVariables[0].isSynced);
    EXPECT_EQ(store.remoteConfigVariables[1].fetchVariableInt, 1);
    EXPECT_FALSE(store.remoteConfigVariables[1].isSynced);
    EXPECT_EQ(store.getIntRemoteConfigValue("Level_Cap"), 2);
    // A text variable read as an int gives its untouched int field, 0, rather than an error; an
    // unknown name gives an empty or false value.
    EXPECT_EQ(store.getIntRemoteConfigValue("Title"), 0);
    EXPECT_EQ(store.getStringRemoteConfigValue("Title"), "Cup");
    EXPECT_EQ(store.getJasonRemoteConfigValue("Missing"), "");
    EXPECT_FALSE(store.getBoolRemoteConfigValue("Missing"));
    EXPECT_EQ(complete.count, 1);
}

// A hostile or careless server sending the player's own keys changes nothing of the player's.
TEST_F(RemoteStore, MirrorsLiveUnderTheirOwnPrefixAndNeverTouchThePlayersSettings) {
    settings().setInt(velmora::GameConstants::coins, 120);
    settings().setInt("ADS_KEY", 1);
    store.remoteConfigVariables = {{"coins", false, Type::INT},
                                   {"ADS_KEY", false, Type::INT},
                                   {"Shown", false, Type::BOOL, 0, true},
                                   {"AdsSequence", false, Type::JASON}};
    store.FetchKeysFromFirebase(
        values({{"coins", "999999"}, {"ADS_KEY", "0"}, {"Shown", "false"}, {"AdsSequence", R"({"Ad_delay":5})"}}));
    EXPECT_EQ(settings().getInt("coins"), 120);
    EXPECT_EQ(settings().getInt("ADS_KEY"), 1);
    EXPECT_EQ(settings().getInt("remote.coins"), 999999);
    EXPECT_EQ(settings().getInt("remote.ADS_KEY"), 0);
    // The fallback of 7 shows that false was really written as 0; a missing key would give 7.
    EXPECT_EQ(settings().getInt("remote.Shown", 7), 0);
    EXPECT_EQ(settings().getString("remote.AdsSequence"), R"({"Ad_delay":5})");

    // Read back from the mirrors; a boolean mirror other than 1 reads as false.
    store.remoteConfigVariables[0].fetchVariableInt = 3;
    // The fields are moved away from their mirrors first, so the values seen after the update can
    // have come only from the settings.
    store.remoteConfigVariables[2].fetchVariableBoal = true;
    store.updateDataFromPref();
    EXPECT_EQ(store.remoteConfigVariables[0].fetchVariableInt, 999999);
    EXPECT_FALSE(store.remoteConfigVariables[2].fetchVariableBoal);
    settings().setInt("remote.Shown", 5);
    store.remoteConfigVariables[2].fetchVariableBoal = true;
    store.updateDataFromPref();
    EXPECT_FALSE(store.remoteConfigVariables[2].fetchVariableBoal);
}

TEST_F(RemoteStore, OneUnreadableValueCostsOnlyItsOwnVariable) {
    store.remoteConfigVariables = {
        {"Cap", false, Type::INT, 4}, {"Shown", false, Type::BOOL}, {"Big", false, Type::INT}};
    // An unreadable value leaves its variable at the old value (4 here), unsynced and without a
    // mirror, so a later read back has no bad entry to find. "Big" comes last and still saturates
    // from 5e15, and the complete event is raised once even though other variables failed.
    store.FetchKeysFromFirebase(values({{"Cap", "many"}, {"Shown", "maybe"}, {"Big", "5e15"}}));
    EXPECT_EQ(store.remoteConfigVariables[0].fetchVariableInt, 4);
    EXPECT_FALSE(store.remoteConfigVariables[0].isSynced);
    EXPECT_FALSE(settings().hasKey("remote.Cap"));
    EXPECT_EQ(store.remoteConfigVariables[2].fetchVariableInt, INT32_MAX);
    EXPECT_EQ(complete.count, 1);
    EXPECT_TRUE(world.log.contains("Remote value Cap not stored: \"many\" is not a number"));
}

// Each outcome's "REMOTE_CONFIG" status events, in order; the store never retries by itself.
TEST_F(RemoteStore, ItsOwnFetchReportsEachStepAndIsNeverRetried) {
    struct Case {
        Outcome outcome;
        std::vector<std::string> statuses;
        int completes, failures;
    };
    const std::string p = "REMOTE_CONFIG FETCHING_STATS_REMOTE_CONFIG=";
    for (const Case& c : {
             // The first status tells how the fetch call ended, the second what its result was.
             // Pending counts as a completed call, yet raises neither the complete nor the failed
             // event.
             Case{Outcome::Success, {p + "FETCH_COMPLETED", p + "FETCH_COMPLETED_UNZIPPED"}, 1, 0},
             Case{Outcome::Error, {p + "FETCH_ERROR", p + "FETCH_COMPLETED_UNZIPPING_ERROR"}, 0, 1},
             Case{Outcome::Throttled, {p + "FETCH_ERROR", p + "FETCH_COMPLETED_UNZIPPING_THROTTLED"}, 0, 1},
             Case{Outcome::Canceled, {p + "FETCH_CANCELED", p + "FETCH_COMPLETED_UNZIPPING_ERROR"}, 0, 1},
             Case{Outcome::Pending, {p + "FETCH_COMPLETED", p + "FETCH_COMPLETED_UNZIPPED_PENDING"}, 0, 0},
         }) {
        // The reset comes before serve so that the profile is set on the fresh SDK, whose fetch
        // count starts again at 0 for each case.
        sdk::RemoteConfigSdk::reset();
        serve({c.outcome}, values({{"Cap", "3"}}));
        store.remoteConfigVariables = {{"Cap", false, Type::INT}};
        complete.count = failed.count = 0;
        // The journal keeps growing through the loop, so each case compares only the entries after
        // this mark.
        const std::size_t from = AnalyticsWorld::journalSize();
        store.FetchFireBase();
        // Long enough for two retries at the hub's ten-second pace, so a fetch count of 1 shows
        // that there were none.
        world.seconds(30.0);
        EXPECT_EQ(AnalyticsWorld::sentTexts(sdk::EngineAnalytics::kJournalName, from), c.statuses);
        EXPECT_EQ(complete.count, c.completes);
        EXPECT_EQ(failed.count, c.failures);
        EXPECT_EQ(store.getIntRemoteConfigValue("Cap"), c.completes ? 3 : 0);
        EXPECT_EQ(sdk::RemoteConfigSdk::get().fetches(), 1);
    }
    // The log spans all five cases, and only the throttled one writes this line. The prefix stops
    // inside the time, which differs from run to run.
    EXPECT_EQ(loggedStarting(world.log, "Fetch throttled until 20"), 1);
}

TEST_F(RemoteStore, WithThePluginSwitchOnlyRelayedSetsFillIt) {
    store.remoteConfigVariables = {{"Cap", false, Type::INT}};
    AdController::onFirebaseRemoteConfigSuccess.raise({{"Cap", "4"}});
    EXPECT_EQ(store.getIntRemoteConfigValue("Cap"), 0);  // switch off: relays are not for this store

    store.hasPluginRemoteConfig = true;
    // With the switch on, the store's own fetch makes no SDK call, leaving the relayed set below
    // as the source of the value 4.
    store.FetchFireBase();
    world.seconds(2.0);
    EXPECT_EQ(sdk::RemoteConfigSdk::get().fetches(), 0);
    AdController::onFirebaseRemoteConfigSuccess.raise({{"Cap", "4"}});
    EXPECT_EQ(store.getIntRemoteConfigValue("Cap"), 4);
}

struct RemoteHubFetch : RemoteStore {
    // The base part is built first, so the world exists here. readyHub also runs the hub past its
    // dependency check before a test asks it to fetch.
    TavixAnalysisManager& hub = world.readyHub();
    Raises& initialized = world.create("initialized").add<Raises>();
    RemoteHubFetch() { hub.OnRemoteConfigInitialized.bind(initialized, "hit"); }
};

// Failures come back every 10 s until a fetch succeeds; the event is raised after each.
TEST_F(RemoteHubFetch, AFailedFetchIsRetriedEveryTenSecondsUntilOneSucceeds) {
    serve({Outcome::Error, Outcome::Throttled, Outcome::Success}, values({{"Cap", "2.9"}}));
    hub.remote_Data = {{"Level_Cap", FirebaseRemoteData::DataType::NUMBER}};
    const double start = world.runtime.time().realTime;
    hub.FetchFireBase();
    hub.FetchFireBase();  // one cycle at a time
    world.seconds(40.0);
    std::vector<double> fetches;
    for (const auto& e : sdk::SdkJournal::entries())
        if (e.name == "FetchAsync") fetches.push_back(e.realTime - start);
    // Exactly three also proves that the second FetchFireBase call above started no cycle of its
    // own, and that the success ended the retries: fetches fall at about 0, 10.5 and 21 s of the
    // 40 s run.
    ASSERT_EQ(fetches.size(), 3u);
    EXPECT_NEAR(fetches[1] - fetches[0], 10.5, 0.05);  // the retry is due 10 s after the answer
    EXPECT_NEAR(fetches[2] - fetches[1], 10.5, 0.05);
    // Raised for the two failures as well as the success, so a listener cannot take this event to
    // mean that values have arrived.
    EXPECT_EQ(initialized.count, 3);
    // The key "Cap" fills "Level_Cap" because the hub matches by containment, and 2.9 is truncated
    // to 2.
    EXPECT_EQ(hub.remote_Data[0].DefaultValue_Number, 2);
    EXPECT_TRUE(world.log.contains("Fetch failed for unknown reason"));
    EXPECT_EQ(loggedStarting(world.log, "Fetch throttled until 20"), 1);
    EXPECT_EQ(loggedStarting(world.log, "Remote data loaded and ready (last fetch time 20"), 1);
}

TEST_F(RemoteHubFetch, APendingFetchEndsTheCycleQuietly) {
    serve({Outcome::Pending});
    hub.FetchFireBase();
    // A retry would have come after about 10.5 s, so one fetch in 30 s shows that Pending is not
    // treated as a failure. The event stays silent too, so its listeners hear nothing of this
    // cycle.
    world.seconds(30.0);
    EXPECT_EQ(initialized.count, 0);
    EXPECT_EQ(sdk::RemoteConfigSdk::get().fetches(), 1);
    EXPECT_TRUE(world.log.contains("Latest Fetch call still pending."));
}

}  // namespace
