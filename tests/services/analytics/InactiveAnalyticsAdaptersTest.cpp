/*
 * Runs two adapters in one world: a second OdeeManager removes itself while the first stays the
 * shared instance, and the Solar Engine manager logs its initialisation call without marking
 * itself initialised or sending an event.
 */
#include <gtest/gtest.h>

#include "services/ads/OdeeManager.h"
#include "services/analytics/TavixSolarEngineAnalyticsManager.h"
#include "support/AnalyticsWorld.h"

using testing_support::AnalyticsWorld;

namespace {

int initLines(const engine::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text == "----Solar Engine SDK Initialization call ------";
    return n;
}

TEST(InactiveAnalyticsAdapters, TheyStayInertAndASecondIconAdManagerRemovesItself) {
    AnalyticsWorld world;
    auto& first = world.create("Odee").add<OdeeManager>();
    engine::Entity& later = world.create("OdeeAgain");
    later.add<OdeeManager>();
    auto& solar = world.create("Solar").add<TavixSolarEngineAnalyticsManager>();
    world.seconds(2.5);  // past the delayed initialisation, which does nothing
    EXPECT_EQ(OdeeManager::Instance.get(), &first);
    EXPECT_EQ(world.runtime.findAll<OdeeManager>().size(), 1u);

    // The delayed run wrote this line; the call by name below adds a second, so repeated calls are
    // not suppressed.
    EXPECT_EQ(initLines(world.log), 1);
    EXPECT_TRUE(solar.call("InitSolarEngine"));  // as scene wiring calls it
    EXPECT_EQ(initLines(world.log), 2);
    EXPECT_FALSE(solar.isSdkInitialized);
    EXPECT_TRUE(AnalyticsWorld::sent().empty());
}

}  // namespace
