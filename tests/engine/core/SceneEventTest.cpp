#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NamedOps.h"
#include "engine/core/SceneEvent.h"
#include "support/TestWorld.h"

namespace {

struct Fetcher : engine::Component {
    std::vector<std::string> heard;
    void FetchFireBase() { heard.push_back("fetch"); }
    void Retry(int n) { heard.push_back("retry " + std::to_string(n)); }
    void Named(const std::string& s) { heard.push_back("named " + s); }
    const engine::OpTable* operations() const override {
        static const engine::OpTable table = engine::OpTable::of<Fetcher>(
            {{"FetchFireBase", &Fetcher::FetchFireBase}, {"Retry", &Fetcher::Retry}, {"Named", &Fetcher::Named}});
        return &table;
    }
};

// Listeners are (object, operation, argument) triples: called in the order bound with their own
// argument, a wrong name is refused at bind time naming the event, and a destroyed listener is
// skipped while the others still hear it.
TEST(SceneEvent, CallsBoundOperationsInOrderAndRefusesUnknownOnesAtBindTime) {
    testing_support::TestWorld world;
    auto& first = world.create("First").add<Fetcher>();
    auto& second = world.create("Second").add<Fetcher>();
    engine::SceneEvent initialised("Hub.OnFirebaseInitialized");

    EXPECT_TRUE(initialised.bind(first, "FetchFireBase"));
    EXPECT_TRUE(initialised.bind(second, "Retry", 3));
    EXPECT_TRUE(initialised.bind(first, "Named", "config"));
    EXPECT_FALSE(initialised.bind(second, "FetchRemote"));
    EXPECT_TRUE(world.log.contains(
        "Hub.OnFirebaseInitialized: no operation 'FetchRemote' on Fetcher; add it to Fetcher's operation table",
        engine::LogLevel::Error));
    EXPECT_EQ(initialised.bindingCount(), 3u);

    initialised.raise();
    EXPECT_EQ(first.heard, (std::vector<std::string>{"fetch", "named config"}));
    EXPECT_EQ(second.heard, (std::vector<std::string>{"retry 3"}));

    world.runtime.destroy(second.entity());
    world.frame();
    initialised.raise();
    EXPECT_EQ(first.heard.size(), 4u);
}

}  // namespace
