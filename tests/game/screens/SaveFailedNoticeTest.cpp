/*
 * Runs the failed-save notice against a settings store that can be told to report failed writes. A
 * level is stood in for by a hidden panel and a notice component pointing at it, while the store
 * and the trace stay the same from one level to the next. That lets a test follow one notice
 * across levels and count how often it was announced.
 */
#include "game/screens/SaveFailedNotice.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ProcessState.h"
#include "engine/platform/MemorySettingsStore.h"
#include "support/TestWorld.h"

using velmora::SaveFailedNotice;

namespace {

class FullDiskStore : public engine::MemorySettingsStore {
  public:
    bool failing = false;
    bool writeFailed() const override { return failing; }
};

class SaveFailed : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ProcessState::resetAll();
        auto s = std::make_unique<FullDiskStore>();
        // The raw pointer is taken before the move, which leaves s empty. It only borrows the
        // store, so a test can flip failing after the handover.
        store = s.get();
        world.runtime.setSettings(std::move(s));
    }
    void TearDown() override { engine::ProcessState::resetAll(); }

    // One level's notice: its panel starts hidden, as the scene builds it.
    engine::Entity& level() {
        engine::Entity& panel = world.create("SaveFailedPanel");
        panel.setActive(false);
        world.create("SaveFailedNotice").add<SaveFailedNotice>().noticePanel = &panel;
        return panel;
    }
    int notices() {
        int n = 0;
        // Each comparison adds 0 or 1, so this counts trace lines since the world began, earlier
        // levels included.
        for (const auto& line : world.runtime.trace().lines()) n += line.find("saveFailedNotice") != std::string::npos;
        return n;
    }

    testing_support::TestWorld world;
    FullDiskStore* store = nullptr;
};

TEST_F(SaveFailed, ThePlayerIsToldOnceAndTheNoticeGoesAway) {
    engine::Entity& panel = level();
    world.seconds(1.0);
    EXPECT_FALSE(panel.activeSelf());

    store->failing = true;
    world.frame();
    EXPECT_TRUE(panel.activeSelf());
    world.seconds(SaveFailedNotice::kShowSeconds + 0.1);
    EXPECT_FALSE(panel.activeSelf());

    engine::Entity& next = level();
    world.seconds(1.0);
    EXPECT_FALSE(next.activeSelf());
    EXPECT_EQ(notices(), 1);
}

// A failure on NEXT shows the notice just before the reload: the next level shows the rest.
TEST_F(SaveFailed, ANoticeCutShortByAReloadGoesOnInTheNextLevel) {
    engine::Entity& panel = level();
    store->failing = true;
    world.seconds(1.0);
    EXPECT_TRUE(panel.activeSelf());
    world.runtime.destroy(panel);

    engine::Entity& next = level();
    world.frame();
    EXPECT_TRUE(next.activeSelf());
    // About one second was used up in the first level, so only the rest is left here. A notice
    // that started over at full length would still be up after this wait.
    world.seconds(SaveFailedNotice::kShowSeconds - 1.0 + 0.1);
    EXPECT_FALSE(next.activeSelf());
    EXPECT_EQ(notices(), 1);
}

}  // namespace
