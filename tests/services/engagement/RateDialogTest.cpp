/*
 * Plays the rate dialog from prompt to close. The ads hub opens it from a registered template, the
 * dialog pauses the game, the star taps decide what the rate button leads to, and closing gives
 * the time scale back. A rating is recorded only when a high star leads to a store review request,
 * and after that the hub does not offer the dialog again. The last test covers a separate loading
 * overlay that also pauses the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ui/RateDialogTemplate.h"
#include "services/ads/PluginCallBackManager.h"
#include "services/engagement/IOSRateMenuSupportManager.h"
#include "services/engagement/InappReviewManager.h"
#include "services/engagement/NativeAndroidRateDialogListener.h"
#include "support/ServicesWorld.h"

using testing_support::ServicesWorld;

namespace {

struct RateDialog : ::testing::Test {
    ServicesWorld world;
    RateDialog() {
        // The hub's prompt depends on this template; without it no dialog opens.
        world.runtime.resources().add(velmora::rateDialogTemplate());
        world.create("PluginCallBackManager").add<PluginCallBackManager>();
        world.frame();
    }
    // Returns null when no dialog is open after the request, as when the player has already rated
    // or the template is absent.
    NativeAndroidRateDialogListener* prompt() {
        world.ads().PromptRateMenu();
        world.frame();
        return NativeAndroidRateDialogListener::open();
    }
    double timeScale() { return world.runtime.time().timeScale; }
    bool rated() { return !AdConstants::shouldDisplayRateMenu(); }
    // The index counts from zero, so index 3 is the fourth star.
    static engine::Button& star(NativeAndroidRateDialogListener& d, int i) {
        return *d.stars[static_cast<std::size_t>(i)]->entity().get<engine::Button>();
    }
    // Counts by colour, so it measures what the player sees and not which star was tapped.
    int lit(NativeAndroidRateDialogListener& d) {
        int n = 0;
        for (const auto& s : d.stars) n += s->color == d.activeStar.colour ? 1 : 0;
        return n;
    }
    bool reviewAsked() {
        for (const auto& e : sdk::SdkJournal::entries())
            if (e.sdk == InappReviewManager::kJournalName && e.name == "RequestStoreReview") return true;
        return false;
    }
};

TEST_F(RateDialog, OpensPausedWithItsTitleAndTheRateButtonOff) {
    world.runtime.app().setProductName("Velmora");
    NativeAndroidRateDialogListener* d = prompt();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(timeScale(), 0.0);
    EXPECT_EQ(d->title->text, "Enjoying Velmora");
    EXPECT_EQ(d->stars.size(), 5u);
    EXPECT_FALSE(d->rateButton->interactable);
    // Even the lowest star is enough to enable the button; what the rating leads to is decided
    // later.
    star(*d, 0).click();
    EXPECT_TRUE(d->rateButton->interactable);
}

TEST_F(RateDialog, AHighStarAndRateAsksTheStoreThenRecordsTheRatingForGood) {
    EXPECT_FALSE(rated());
    NativeAndroidRateDialogListener* d = prompt();
    ASSERT_NE(d, nullptr);
    star(*d, 3).click();
    EXPECT_TRUE(d->finalPanel->activeSelf());
    d->rateButton->click();
    // The dialog goes away with the next frame, so its absence is checked only after it.
    world.frame();
    EXPECT_TRUE(reviewAsked());
    EXPECT_TRUE(rated());
    EXPECT_TRUE(AdConstants::resumeFromAds);
    EXPECT_EQ(NativeAndroidRateDialogListener::open(), nullptr);
    EXPECT_EQ(timeScale(), 1.0);
    EXPECT_EQ(prompt(), nullptr);  // rated: never offered again
}

TEST_F(RateDialog, LowStarsOrLaterRecordNothing) {
    struct Case {
        std::vector<int> taps;
        bool rate;  // else later
        int lit;
        bool panel;
    };
    // Tapping index 1 lights two stars and leaves the panel closed. Tapping 4 and then 0 opens the
    // panel and keeps it open with one star lit, yet rating records nothing, so the last tap
    // counts. Index 3 would qualify, but choosing later records nothing either. Since no row
    // records a rating, the next prompt can open again.
    for (const Case& c : {Case{{1}, true, 2, false}, Case{{4, 0}, true, 1, true}, Case{{3}, false, 4, true}}) {
        SCOPED_TRACE(std::to_string(c.taps.front()) + (c.rate ? " rate" : " later"));
        NativeAndroidRateDialogListener* d = prompt();
        ASSERT_NE(d, nullptr);
        for (int t : c.taps) star(*d, t).click();
        EXPECT_EQ(lit(*d), c.lit);
        EXPECT_EQ(d->finalPanel->activeSelf(), c.panel);
        d->call(c.rate ? "rateInStoreClicked" : "laterBtnClicked");
        world.frame();
        EXPECT_FALSE(rated());
        EXPECT_FALSE(reviewAsked());
        EXPECT_EQ(NativeAndroidRateDialogListener::open(), nullptr);
        EXPECT_EQ(timeScale(), 1.0);
    }
}

TEST_F(RateDialog, ClosingGivesBackTheTimeScaleItFoundAndASecondDialogIsRefused) {
    // A scale other than 1 tells giving back the earlier value apart from simply resuming at
    // normal speed.
    world.runtime.time().timeScale = 0.5;
    NativeAndroidRateDialogListener* d = prompt();
    ASSERT_NE(d, nullptr);
    // The second dialog is tried by two routes, straight from the template and through the hub;
    // after both, the first must still be the open one.
    velmora::rateDialogTemplate().instantiate(world.runtime);  // around the hub, too
    world.ads().PromptRateMenu();
    world.frames(2);
    EXPECT_EQ(world.runtime.findAll<NativeAndroidRateDialogListener>().size(), 1u);
    EXPECT_EQ(NativeAndroidRateDialogListener::open(), d);
    d->laterBtnClicked();
    world.frame();
    EXPECT_EQ(timeScale(), 0.5);
}

TEST_F(RateDialog, WithoutAReviewRequesterNoRatingIsRecorded) {
    // Removes the component that asks the store for a review. The top star and the rate button
    // then still close the dialog and resume the game, but the rating is not recorded, so the
    // player can be asked again.
    world.runtime.destroy(*world.ads().iapInstance.get());
    world.frame();
    NativeAndroidRateDialogListener* d = prompt();
    ASSERT_NE(d, nullptr);
    star(*d, 4).click();
    d->rateButton->click();
    world.frame();
    EXPECT_FALSE(rated());
    EXPECT_EQ(NativeAndroidRateDialogListener::open(), nullptr);
    EXPECT_EQ(timeScale(), 1.0);
}

TEST_F(RateDialog, WithoutItsTemplateNothingOpensAndTheGameRuns) {
    // Replaces the whole resource set with an empty one, which drops the template that the fixture
    // added.
    world.runtime.resources() = engine::Resources();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(timeScale(), 1.0);
}

// Five sixths of a second is about 0.833 s, so the checks at 0.8 s and 0.9 s lie on either side of
// the switch. The time scale is 0 throughout, so a wait counted in game time would never end.
TEST(RateMenuOverlay, ShowsOkAfterAboutFiveSixthsOfARealSecondWhilePaused) {
    ServicesWorld world;
    engine::Entity& root = world.create("Overlay");
    engine::Entity& loading = world.create("Loading", &root);
    engine::Entity& ok = world.create("Ok", &root);
    auto& overlay = root.add<IOSRateMenuSupportManager>();
    // Both labels are assigned before the first frame, in which the overlay shows one and hides
    // the other.
    overlay.txt_Loading = &loading;
    overlay.txt_Ok = &ok;
    world.frame();
    EXPECT_EQ(world.runtime.time().timeScale, 0.0);
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_FALSE(ok.activeSelf());
    world.seconds(0.8);
    EXPECT_FALSE(ok.activeSelf());
    world.seconds(0.1);
    EXPECT_TRUE(ok.activeSelf());
    EXPECT_FALSE(loading.activeSelf());
    overlay.okButtonCLicked();
    world.frame();
    EXPECT_EQ(world.runtime.time().timeScale, 1.0);
}

}  // namespace
