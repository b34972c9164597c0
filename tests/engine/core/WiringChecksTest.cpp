#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraphLoader.h"
#include "engine/core/NamedOps.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "support/TestWorld.h"

// Wiring mistakes are reported where they are made (a name bound, a scene built), not when they
// would first matter, and say what to do about them.

using engine::LogLevel;

namespace {

struct Screen : engine::Component {
    int retries = 0;
    void OnRetry() { ++retries; }
    const engine::OpTable* operations() const override {
        static const engine::OpTable table = engine::OpTable::of<Screen>({{"OnRetry", &Screen::OnRetry}});
        return &table;
    }
};

std::vector<std::string> errors(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log.lines())
        if (line.level == LogLevel::Error) out.push_back(line.text);
    return out;
}

TEST(WiringChecks, AnUnknownOperationBoundToAButtonOrADelayedCallIsAnErrorAtOnce) {
    testing_support::TestWorld world;
    auto& screen = world.create("GameManager").add<Screen>();
    auto& button = world.create("NextBtn").add<engine::Button>();

    button.bind(screen, "OnNext");
    screen.invoke("LoadInterstitial", 2.0);
    EXPECT_EQ(errors(world.log),
              (std::vector<std::string>{
                  "Button 'NextBtn': no operation 'OnNext' on Screen; add it to Screen's operation table",
                  "Delayed call on 'GameManager': no operation 'LoadInterstitial' on Screen; add it to Screen's "
                  "operation table"}));
    // Neither is kept: there is nothing it could call.
    EXPECT_EQ(button.bindingCount(), 0u);
    EXPECT_FALSE(screen.isInvoking());

    world.log.clear();
    button.bind(screen, "OnRetry");
    screen.invoke("OnRetry", 0.1);
    button.click();
    world.seconds(0.2);
    EXPECT_EQ(screen.retries, 2);
    EXPECT_TRUE(errors(world.log).empty());
}

// A controller whose one looping clip calls "OnRetry" at 0.5 s and "OnShoot" at 0.9 s.
std::shared_ptr<const engine::AnimatorGraph> shootingController() {
    return engine::AnimatorGraphLoader::fromText(
        R"({"clips": [{"name": "shot", "length": 1, "loop": true,
                       "events": [{"time": 0.5, "operation": "OnRetry"}, {"time": 0.9, "operation": "OnShoot"}]}],
            "states": [{"name": "Shot", "clip": "shot"}]})",
        "shooting.json");
}

TEST(WiringChecks, AClipEventNoComponentHandlesIsAnErrorWhenPlaybackStarts) {
    testing_support::TestWorld world;
    world.runtime.addModule<engine::AnimationModule>();
    engine::Entity& player = world.create("Mate1");
    // The animator comes first, as the scenes build it: its object is complete only at the first frame.
    player.add<engine::Animator>(shootingController());
    auto& screen = player.add<Screen>();
    world.frame();
    const std::string missing =
        "Animator on 'Mate1': clip 'shot' calls 'OnShoot', which none of its components has (Screen); add it to the "
        "operation table of the one that should handle it";
    EXPECT_EQ(errors(world.log), std::vector<std::string>{missing});

    // Playing through both events neither repeats the report nor stops the event that is handled.
    world.seconds(2.0);
    EXPECT_EQ(screen.retries, 2);
    EXPECT_EQ(errors(world.log), std::vector<std::string>{missing});

    // A controller given to an animator that is already playing is checked at once.
    engine::Entity& keeper = world.create("Keeper");
    auto& animator = keeper.add<engine::Animator>();
    keeper.add<Screen>();
    world.frame();
    world.log.clear();
    animator.setGraph(shootingController());
    EXPECT_EQ(errors(world.log).size(), 1u);
}

const engine::LogCapture* g_log = nullptr;

// Cannot work without its target; the spare is listed too, so one object can miss two.
struct Marker : engine::Component {
    engine::Handle<engine::Entity> target;
    engine::Entity* spare = nullptr;
    std::size_t errorsAtWake = 0;
    std::vector<engine::RequiredReference> requiredReferences() const override {
        return {{"target", target}, {"spare", spare}};
    }
    void onWake() override { errorsAtWake = errors(*g_log).size(); }
};

TEST(WiringChecks, ARequiredReferenceLeftEmptyIsAnErrorOnceTheBuildEndsBeforeAnythingWakes) {
    testing_support::TestWorld world;
    g_log = &world.log;
    Marker* wired = nullptr;
    Marker* forgotten = nullptr;
    world.runtime.addScene("Pitch", [&](engine::Runtime& rt) {
        forgotten = &rt.create("Arrow").add<Marker>();
        forgotten->spare = &rt.create("Spare");
        wired = &rt.create("Wired").add<Marker>();
        engine::Entity& goal = rt.create("Goal");  // made after the marker that points at it
        wired->target = &goal;
        wired->spare = &goal;
        forgotten->entity().setActive(false);  // checked all the same: it is still part of the scene
    });
    world.runtime.loadScene("Pitch");
    world.frame();
    const std::string error =
        "Marker on 'Arrow': required reference 'target' is empty; set it where the scene builds this object";
    EXPECT_EQ(errors(world.log), std::vector<std::string>{error});
    EXPECT_EQ(wired->errorsAtWake, 1u);

    // Template copies are built the same way and checked the same way.
    world.log.clear();
    const engine::Prefab marker("Marker", [](engine::Runtime& rt) -> engine::Entity& {
        engine::Entity& e = rt.create("Copy");
        e.add<Marker>();
        return e;
    });
    marker.instantiate(world.runtime);
    EXPECT_EQ(errors(world.log).size(), 2u);
    g_log = nullptr;
}

}  // namespace
