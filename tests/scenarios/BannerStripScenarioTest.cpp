#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"
#include "game/ball/BallController.h"
#include "levelrun/StoredSolutions.h"
#include "sdk/ads/MediationBannerAd.h"
#include "sdk/consent/ConsentInformation.h"
#include "store/GameConstants.h"
#include "support/FreshServices.h"

// The banner ad lies over the game on every screen: nothing live may lie in its strip, and a
// press on it never reaches what is behind. Played from a plain start by a player who agreed to
// ads, so the banner is the one the game asks for, where it asks for it.

using namespace velmora;

namespace {

// Window sizes the game ships for: its default window, the phone reference, a tall phone, a
// small phone and a 3:4 tablet, on which the layout has spare width.
constexpr glm::ivec2 kSizes[] = {{540, 960}, {1080, 1920}, {1080, 2400}, {720, 1280}, {1536, 2048}};

const engine::UiNode* named(const std::vector<engine::UiNode>& nodes, const std::string& name) {
    for (const engine::UiNode& n : nodes)
        if (n.entity->name() == name) return &n;
    return nullptr;
}

struct Span {
    float top = 0.0f, bottom = 0.0f;
};

Span rows(const engine::UiRect& r) {
    Span s{1e9f, -1e9f};
    for (const glm::vec2 c : r.screenCorners()) {
        s.top = std::min(s.top, c.y);
        s.bottom = std::max(s.bottom, c.y);
    }
    return s;
}

bool live(const engine::UiNode& n) {
    if (!n.interactable || !engine::UiTree::takesPointer(n)) return false;
    for (const engine::Entity* e = n.entity; e; e = e->parent())
        if (const auto* b = e->get<engine::Button>(); b && b->interactable && b->bindingCount() > 0) return true;
    return false;
}

class BannerStrip : public testing::Test {
  protected:
    engine::LogCapture quiet;
    testing_support::FreshServices fresh;
    std::unique_ptr<LevelRun> run;
    int screensSeen = 0;
    Span bands[std::size(kSizes)];

    void SetUp() override {
        sdk::ConsentProfile agrees;
        agrees.headlessAnswer = sdk::ConsentProfile::Answer::Accept;
        sdk::ConsentInformation::get().setProfile(agrees);
        run = std::make_unique<LevelRun>(5, 1, LevelStart::Plain);
        settle(3.0);
        ASSERT_NE(named(nodes(LevelRun::kScreen), "AdBannerStrip"), nullptr) << "no banner came up";
    }

    std::vector<engine::UiNode> nodes(glm::ivec2 size) { return engine::UiTree::collect(run->runtime(), size); }

    // Plays on for a while, and on past any full-screen ad that holds the game meanwhile (a
    // test card closes by itself).
    void settle(double seconds) {
        run->runUntil(run->time() + seconds);
        const double giveUp = run->time() + 60.0;
        while (run->runtime().time().timeScale == 0.0 && run->time() < giveUp) run->runUntil(run->time() + 0.5);
    }

    void tap(const std::string& name, double seconds = 1.5) {
        ASSERT_TRUE(engine::UiTree::centreOfNamed(run->runtime(), LevelRun::kScreen, name).has_value()) << name;
        run->tap(name);
        settle(seconds);
    }

    // The rate dialog holds the game until it is answered: no waiting for the time to come back.
    void tapIntoDialog(const std::string& name) {
        run->tap(name);
        run->runUntil(run->time() + 1.0);
    }

    // At every size: no live control reaches into the strip's rows (an adaptive banner spans the
    // whole width), and a press in the strip lands on the banner. The chest room takes the banner
    // down as it closes: later screens are held to the rows it had.
    void expectClear(const std::string& screen) {
        ++screensSeen;
        for (std::size_t i = 0; i < std::size(kSizes); ++i) {
            const glm::ivec2 size = kSizes[i];
            const auto all = nodes(size);
            if (const engine::UiNode* strip = named(all, "AdBannerStrip")) {
                bands[i] = rows(strip->bounds);
                const engine::UiNode* hit = engine::UiTree::hit(all, strip->bounds.screenCenter());
                ASSERT_NE(hit, nullptr);
                EXPECT_EQ(hit->entity, strip->entity)
                    << screen << ": a press on the banner reaches " << hit->entity->name();
            }
            ASSERT_LT(bands[i].top, bands[i].bottom) << "no banner seen yet";
            for (const engine::UiNode& n : all) {
                if (!live(n)) continue;
                const Span s = rows(n.bounds);
                EXPECT_FALSE(s.bottom > bands[i].top && s.top < bands[i].bottom)
                    << screen << " at " << size.x << "x" << size.y << ": " << n.entity->name()
                    << " lies under the banner";
            }
        }
    }

    void win(int level) {
        std::vector<PlannedSwipe> swipes = LevelRun::fromFile(StoredSolutions::fileFor(level).string());
        const double from = run->time();
        for (PlannedSwipe& s : swipes) s.t += from;
        run->setSwipes(swipes);
        run->runToOutcome(run->time() + StoredSolutions::kReplaySeconds);
        ASSERT_TRUE(run->passed());
        const double giveUp = run->time() + 60.0;
        while (run->count("LevelEnd") == 0 && run->time() < giveUp) settle(0.5);
        ASSERT_EQ(run->count("LevelEnd"), 1);
        settle(1.5);
    }
};

TEST_F(BannerStrip, NoScreenLaysALiveControlUnderItAndItTakesItsOwnPresses) {
    expectClear("main menu");
    tap("SettingBtn");
    expectClear("settings");
    tapIntoDialog("RateUsBtn");
    ASSERT_NE(named(nodes(LevelRun::kScreen), "LaterButton"), nullptr) << "RATE US brought no dialog";
    expectClear("rate dialog");
    tap("LaterButton");

    tap("SettingsCloseBtn");
    tap("CustomizeBtn");
    expectClear("shop");
    GameConstants::SetCoins(0);
    tap("Card2");
    expectClear("shop message");
    tap("MessageOkBtn");
    tap("ShopCloseBtn");
    tap("PlayBtn");
    expectClear("level HUD");

    GameConstants::SetCollectedRewardKeys(3);
    win(5);
    expectClear("level complete");
    tap("ChestBoxButton");
    expectClear("chest room");
    for (const char* chest : {"ChestBox0", "ChestBox2", "ChestBox4"}) tap(chest);
    settle(1.5);
    expectClear("chest room, keys spent");
    run->tap("ChestContinueBtn");
    ASSERT_TRUE(run->continueIntoReload(30.0));
    settle(2.0);

    win(6);
    tap("NextBtn", 3.0);
    expectClear("gift ball");
    tap("NoThanksBtn");
    expectClear("level complete after the gift ball");
    run->tap("NextBtn");
    ASSERT_TRUE(run->continueIntoReload(30.0));
    settle(2.0);

    BallController::Onfailed.raise();
    settle(1.5);
    expectClear("level failed");
    EXPECT_GE(screensSeen, 11);
}

}  // namespace
