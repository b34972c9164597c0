/*
 * Checks that a rewarded request ends in one outcome, whichever way it goes: a reward, a
 * cancellation or no ad. The controller tries the mediated video first and then the fall-backs its
 * switches allow, and the outcome counters listen to its events. Spacing, overlapping requests and
 * an absent direct-formats controller must still produce an answer, because a caller waiting on a
 * request would otherwise hear nothing. Each scenario builds its own world, so no open request or
 * ad stamp carries over.
 */
#include <gtest/gtest.h>

#include "services/ads/AdConstants.h"
#include "support/ServicesWorld.h"
#include "support/TraceQuery.h"

using testing_support::FakeDirectFormats;
using testing_support::RewardOutcomes;
using testing_support::ServicesWorld;

namespace {

enum class Outcome { gave, cancelled, none };

// A reward wins over a cancellation, and none is also the result when nothing was raised at all.
// The tests therefore check total() as well, which catches both a missing and a doubled outcome.
Outcome outcomeOf(const RewardOutcomes& o) {
    return o.gave ? Outcome::gave : o.cancelled ? Outcome::cancelled : Outcome::none;
}

// Both formats change together, because an interstitial that filled could still serve as the
// substitute for an empty video.
sdk::MediationProfile filling(bool fill) {
    sdk::MediationProfile p;
    p.rewarded.fill = fill;
    p.interstitial.fill = fill;
    return p;
}

// Every combination of the three fall-back switches, with and without fill, with and without a
// direct-formats controller: one request, exactly one outcome, the one the chain leads to.
TEST(MediatedRewarded, EveryFallBackCombinationEndsInExactlyOneOutcome) {
    // The three low bits of mask are the switches, so 8 masks, 2 fills and 2 direct settings give
    // 32 worlds. Mask 5, for example, sets CallLpIntersititial and CallAdmobReward.
    for (int mask = 0; mask < 8; ++mask) {
        for (bool fill : {true, false}) {
            for (bool withDirect : {false, true}) {
                const bool lp = mask & 1, lpAndDirect = mask & 2, directReward = mask & 4;
                SCOPED_TRACE("CallLpIntersititial " + std::to_string(lp) +
                             ", CallLpIntersititialAndAdmobIntersititial " + std::to_string(lpAndDirect) +
                             ", CallAdmobReward " + std::to_string(directReward) + (fill ? ", fill" : ", no fill") +
                             (withDirect ? ", direct formats" : ""));
                ServicesWorld world(filling(fill));
                std::optional<FakeDirectFormats> direct;
                // The fake exists just in the passes that want it; otherwise the optional stays
                // empty and the controller finds no direct formats.
                if (withDirect) direct.emplace();
                RewardOutcomes outcomes;
                world.ads().CallLpIntersititial = lp;
                world.ads().CallLpIntersititialAndAdmobIntersititial = lpAndDirect;
                world.ads().CallAdmobReward = directReward;
                world.untilReady();
                world.ads().ShowAd(AdType::REWARDED);
                world.seconds(7.0);  // a shown ad closes by itself after 5.5 s, watched to the end

                const bool substitute = lp || lpAndDirect;
                // A substitute switch takes precedence over CallAdmobReward. With no fill and
                // direct formats present, mask 4 gives a reward, but mask 5 ends in no ad because
                // its substitute route does not include the direct interstitial.
                const bool directTakes = withDirect && (substitute ? lpAndDirect : directReward);
                const Outcome expected = fill || directTakes ? Outcome::gave : Outcome::none;
                EXPECT_EQ(outcomes.total(), 1);
                EXPECT_EQ(outcomeOf(outcomes), expected);
                // A request left open would make the next one end in no ad.
                EXPECT_FALSE(world.ads().rewardedRequestOpen());
            }
        }
    }
}

// One request under each way a shown video can end: exactly one outcome, the one it earns.
TEST(MediatedRewarded, EachWayAShownVideoEndsGivesItsOneOutcome) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*setUp)(sdk::MediationProfile&);
        Outcome expected;
    };
    // The reward is earned shortly before 5.2 s or at that point, so closing at 5.5 s keeps it and
    // closing at 2 s loses it. A reward notice that comes after the close is too late, because the
    // close has already settled the request as cancelled.
    const Case cases[] = {
        {"watched to the end", [](sdk::MediationProfile& p) { p.rewarded.closeAfterSeconds = 5.5; }, Outcome::gave},
        {"closed early", [](sdk::MediationProfile& p) { p.rewarded.closeAfterSeconds = 2.0; }, Outcome::cancelled},
        {"reward notice after the close", [](sdk::MediationProfile& p) { p.rewardAfterClose = true; },
         Outcome::cancelled},
        {"display failure, down the fall-back chain", [](sdk::MediationProfile& p) { p.rewarded.showFails = true; },
         Outcome::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::MediationProfile p;
        // The profile is changed before the world is built from it.
        c.setUp(p);
        ServicesWorld world(p);
        RewardOutcomes outcomes;
        world.untilReady();
        world.ads().ShowAd(AdType::REWARDED);
        world.seconds(7.0);
        EXPECT_EQ(outcomes.total(), 1);
        EXPECT_EQ(outcomeOf(outcomes), c.expected);
    }
}

TEST(MediatedRewarded, ASecondRequestWithinAdDelayRewardFindsNoVideoAtOnce) {
    sdk::MediationProfile p;
    p.rewarded.loadSeconds = 0.0;  // the next video is there right after the close
    ServicesWorld world(p);
    RewardOutcomes outcomes;
    world.untilReady();
    world.ads().ShowAd(AdType::REWARDED);
    // The video closes at 5.5 s, so the next request comes about 0.1 s later.
    world.seconds(5.6);
    ASSERT_EQ(outcomes.gave, 1);
    // A video is available again, so the refusal below comes from the spacing and not from a
    // missing ad.
    ASSERT_TRUE(world.mediation().isRewardedVideoAvailable());

    world.ads().ShowAd(AdType::REWARDED);  // well under 1 s after the close
    EXPECT_EQ(outcomes.none, 1);           // inside the call
    EXPECT_FALSE(world.mediation().fullScreenShowing());

    // Once the spacing has passed, the same request shows.
    world.clockForward(AdConstants::AdDelayReward);
    world.ads().ShowAd(AdType::REWARDED);
    EXPECT_TRUE(world.mediation().fullScreenShowing());
}

TEST(MediatedRewarded, ARequestWhileOneIsUnderWayGetsNoAdAndTheFirstKeepsItsReward) {
    ServicesWorld world;
    RewardOutcomes outcomes;
    world.untilReady();
    world.ads().ShowAd(AdType::REWARDED);
    // This moment lies between earning the reward and the close at 5.5 s, when the first request
    // is still open and has most to lose.
    world.seconds(5.2);  // the reward is earned
    world.ads().ShowAd(AdType::REWARDED);
    EXPECT_EQ(outcomes.none, 1);
    world.seconds(1.0);
    EXPECT_EQ(outcomes.gave, 1);
    // The two outcomes belong to two requests: no ad for the second and the reward for the first.
    EXPECT_EQ(outcomes.total(), 2);
}

TEST(MediatedRewarded, RewardedRoutesToAMissingDirectControllerStillEndInNoAd) {
    for (AdType type : {AdType::REWARDED, AdType::REWARD_ADMOB, AdType::REWARDED_INTERSTITIAL_ADMOB}) {
        SCOPED_TRACE(adTypeName(type));
        ServicesWorld world;
        RewardOutcomes outcomes;
        // This switch sends the plain rewarded type to the direct formats too, and no controller
        // for them is created here.
        world.ads().callOnlyAdmob = true;
        world.ads().ShowAd(type);
        // The answer comes inside the call, so a caller is not left waiting for a later frame.
        EXPECT_EQ(outcomes.none, 1);
        EXPECT_EQ(outcomes.total(), 1);
    }
}

TEST(MediatedRewarded, OutcomesAreTracedByTheirEventNames) {
    ServicesWorld world;
    world.ads().ShowAd(AdType::REWARDED);  // not initialised yet: nothing to show
    EXPECT_EQ(testing_support::traceLines(world.runtime.trace(), "noRewardedVideoMethod").size(), 1u);
}

}  // namespace
