/*
 * Follows a press on a settings switch through to the stored value, the audio volumes and the mark
 * on the panel, then checks the links, the card's layout and the close button. A test starts a
 * level, opens the panel and presses buttons by entity name. Values meant to be in place from the
 * start must be stored between building the world and starting the level. A switch stores 1 for on
 * and 0 for off, and its mark shows while it is off.
 */
#include "game/screens/SettingPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "game/data/GameAssets.h"
#include "game/data/ScreenLooks.h"
#include "game/feedback/AudioManager.h"
#include "scenes/ui/SettingPanelLayout.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"
#include "support/TraceQuery.h"

using velmora::AudioManager;
using velmora::GameConstants;
using velmora::SettingPanel;

namespace {

// A level's audio manager with its three sources, and the settings panel as the game scene
// builds it, opened once the level has started.
struct SettingsWorld : testing_support::TestWorld {
    engine::AudioSource* effects = nullptr;
    engine::AudioSource* crowd = nullptr;
    engine::AudioSource* ambience = nullptr;
    engine::Entity* root = nullptr;
    SettingPanel* panel = nullptr;

    SettingsWorld() {
        engine::installEngineModules(runtime);
        runtime.input().setScreenSize({1080, 1920});
    }

    void startLevel(const std::vector<velmora::SettingsLink>& links = {
                        {"PrivacyBtn", "PRIVACY", "https://velmora.example/privacy"}}) {
        // The effects source sits on the manager's own entity and is not assigned to a field,
        // while the crowd and ambience sources are children handed over through fields. The frame
        // at the end lets the level run before open() activates the panel.
        engine::Entity& e = create("AudioManager");
        effects = &e.add<engine::AudioSource>();
        crowd = &create("CrowdSpeaker", &e).add<engine::AudioSource>();
        ambience = &create("Ambience", &e).add<engine::AudioSource>();
        auto& audio = e.add<AudioManager>();
        audio.crowedSpeaker = crowd;
        audio.ambience = ambience;
        root = &velmora::buildSettingPanel(runtime, links);
        panel = root->get<SettingPanel>();
        frame();
    }
    void open() {
        root->setActive(true);
        frame();
    }
    void press(const std::string& button) {
        engine::Entity* e = runtime.findEntity(button);
        // A fatal assertion leaves only this helper: it prevents the null dereference below, but
        // the calling test carries on.
        ASSERT_NE(e, nullptr) << button;
        e->get<engine::Button>()->click();
    }
    // An empty handle counts as not shown.
    bool shown(const engine::Handle<engine::Entity>& mark) const { return mark && mark->activeSelf(); }
};

TEST(SettingPanel, AFirstRunStoresEverySwitchOnAndMutesNothing) {
    SettingsWorld w;
    w.startLevel();
    w.open();
    EXPECT_EQ(GameConstants::GetBgMusic(), 1);
    EXPECT_EQ(GameConstants::GetSound(), 1);
    EXPECT_EQ(GameConstants::GetVubration(), 1);
    EXPECT_FLOAT_EQ(w.effects->volume(), 1.0f);
    EXPECT_FLOAT_EQ(w.crowd->volume(), 1.0f);
    // The ambience has its own level for on, so it is not compared with 1 like the other two
    // sources.
    EXPECT_FLOAT_EQ(w.ambience->volume(), AudioManager::kAmbienceVolume);
    EXPECT_FALSE(w.shown(w.panel->soundImage));
    EXPECT_FALSE(w.shown(w.panel->musicImage));
    EXPECT_FALSE(w.shown(w.panel->vibrationImage));
}

TEST(SettingPanel, EachSwitchStoresItsValueSetsItsVolumesAndShowsItsMark) {
    // Sources and marks are pointers to members because each case builds a fresh world: they name
    // a field, and the loop applies it to that world's objects. A null source means there is no
    // volume to check, as with vibration.
    struct Case {
        const char* button;
        const std::string* key;
        engine::AudioSource* SettingsWorld::*sources[2];
        float onVolume;
        engine::Handle<engine::Entity> SettingPanel::*mark;
    };
    const Case cases[] = {
        {"SoundBtn",
         &GameConstants::sound,
         {&SettingsWorld::effects, &SettingsWorld::crowd},
         1.0f,
         &SettingPanel::soundImage},
        {"MusicBtn",
         &GameConstants::bgMusic,
         {&SettingsWorld::ambience, nullptr},
         AudioManager::kAmbienceVolume,
         &SettingPanel::musicImage},
        {"VibrationBtn", &GameConstants::vibrate, {nullptr, nullptr}, 0.0f, &SettingPanel::vibrationImage},
    };
    for (const Case& c : cases) {
        SettingsWorld w;
        w.startLevel();
        w.open();
        // A first run begins at 1, so three presses give 0, 1, 0. For music that means silent with
        // the mark shown, then back at kAmbienceVolume with the mark hidden, then silent again.
        // The third press proves that a switch turned back on can still be turned off.
        for (const int expected : {0, 1, 0}) {
            w.press(c.button);
            EXPECT_EQ(w.runtime.settings().getInt(*c.key), expected) << c.button;
            EXPECT_EQ(w.shown(w.panel->*c.mark), expected == 0) << c.button;
            for (auto source : c.sources)
                if (source) {
                    EXPECT_FLOAT_EQ((w.*source)->volume(), expected ? c.onVolume : 0.0f) << c.button;
                }
        }
    }
}

TEST(SettingPanel, SwitchesStoredOffShowFromTheStart) {
    SettingsWorld w;
    // Stored before startLevel, so the audio manager and the panel find the zeros when they start.
    GameConstants::SetBgmusic(0);
    GameConstants::SetSound(0);
    GameConstants::SetVibration(0);
    w.startLevel();
    w.open();
    EXPECT_FLOAT_EQ(w.ambience->volume(), 0.0f);
    EXPECT_FLOAT_EQ(w.effects->volume(), 0.0f);
    EXPECT_FLOAT_EQ(w.crowd->volume(), 0.0f);
    EXPECT_TRUE(w.shown(w.panel->musicImage));
    EXPECT_TRUE(w.shown(w.panel->soundImage));
    EXPECT_TRUE(w.shown(w.panel->vibrationImage));
    // Starting and opening must not replace a stored 0 with the first run's default of 1.
    EXPECT_EQ(GameConstants::GetVubration(), 0);

    // Back on, music returns at the ambience's level and sound brings the crowd with it.
    w.press("MusicBtn");
    w.press("SoundBtn");
    EXPECT_FLOAT_EQ(w.ambience->volume(), AudioManager::kAmbienceVolume);
    EXPECT_FLOAT_EQ(w.crowd->volume(), 1.0f);
    EXPECT_EQ(GameConstants::GetBgMusic(), 1);
}

TEST(SettingPanel, LinksOnlySayWhatWouldOpen) {
    SettingsWorld w;
    w.startLevel();
    w.open();
    w.press("PrivacyBtn");
    const auto opened = testing_support::traceLines(w.runtime.trace(), "OpenURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("https://velmora.example/privacy"), std::string::npos);

    w.panel->OpenURL("");
    EXPECT_TRUE(w.log.contains("URL is empty. Set a valid URL in the Inspector.", engine::LogLevel::Warning));
    // The count is still the one from the button press: an empty address gives a warning and adds
    // no trace line.
    EXPECT_EQ(testing_support::traceLines(w.runtime.trace(), "OpenURL").size(), 1u);
}

// With the shipped links, every button on the card keeps off its edges by at least the margin the
// switch rows keep to its sides; the close button alone sits on the corner, as drawn.
TEST(SettingPanel, EveryButtonKeepsTheRowsMarginToTheCardsEdges) {
    SettingsWorld w;
    w.startLevel(
        velmora::GameAssets::loadSettingsLinks(std::filesystem::path(VELMORA_ASSETS_DIR) / "ui" / "settings.json"));
    w.open();
    const auto nodes = engine::UiTree::collect(w.runtime, {1080, 1920});
    const auto box = [&](const std::string& name) {
        for (const engine::UiNode& n : nodes) {
            if (n.entity->name() != name) continue;
            // The limits start inverted, so the first corner replaces both. Taking the minimum and
            // maximum over the corners gives an upright box in screen coordinates, even for a
            // turned element.
            glm::vec2 lo{1e9f}, hi{-1e9f};
            for (const glm::vec2 c : n.bounds.screenCorners()) {
                lo = glm::min(lo, c);
                hi = glm::max(hi, c);
            }
            return std::pair{lo, hi};
        }
        ADD_FAILURE() << name << " is not drawn";
        return std::pair{glm::vec2(0.0f), glm::vec2(0.0f)};
    };
    const auto [cardLo, cardHi] = box("SettingsCard");
    const auto [rowLo, rowHi] = box("SoundRow");
    // The narrower side gap sets the standard: a row 60 from the left edge and 80 from the right
    // gives a margin of 60.
    const float margin = std::min(rowLo.x - cardLo.x, cardHi.x - rowHi.x);
    // Without a real margin here, the comparisons below would pass for buttons almost touching the
    // edge.
    ASSERT_GT(margin, 20.0f);
    int buttons = 0;
    for (const engine::UiNode& n : nodes) {
        if (!n.entity->get<engine::Button>() || n.entity->name() == "SettingsCloseBtn") continue;
        ++buttons;
        const auto [lo, hi] = box(n.entity->name());
        // The gaps are positive inside the card and negative where a button sticks out. The half
        // unit allows for rounding: with a margin of 60, a nearest gap of 59.7 passes and 59.4
        // fails.
        const float nearest = std::min({lo.x - cardLo.x, cardHi.x - hi.x, lo.y - cardLo.y, cardHi.y - hi.y});
        EXPECT_GE(nearest, margin - 0.5f) << n.entity->name();
    }
    // Guards against a loop that passes because it met too few buttons, and has to be updated when
    // the shipped links change in number.
    EXPECT_EQ(buttons, 6);  // three switches, RATE US and the two links
}

TEST(SettingPanel, TheCloseButtonHidesThePanel) {
    SettingsWorld w;
    w.startLevel();
    w.open();
    w.press("SettingsCloseBtn");
    // Closing deactivates the same root entity that open() activates.
    EXPECT_FALSE(w.root->activeSelf());
}

}  // namespace
