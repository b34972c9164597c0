#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

using engine::Component;
using engine::Runtime;

namespace {

// Writes down, frame by frame, how many fixed steps the scene has had so far.
struct StepLog : Component {
    std::vector<int>* log = nullptr;
    int steps = 0;
    void onFixedStep() override { ++steps; }
    void onFrame() override { log->push_back(steps); }
};

// The fixed steps of a scene's first twelve 60 Hz frames, after the runtime has run `before`
// (frame lengths in seconds) in a start-up scene that then loads it.
std::vector<int> levelSteps(const std::vector<double>& before) {
    testing_support::TestWorld world;
    std::vector<int> log;
    world.runtime.addScene("Start", [](Runtime&) {});
    world.runtime.addScene("Level", [&log](Runtime& rt) { rt.create("log").add<StepLog>().log = &log; });
    world.runtime.loadScene("Start");
    world.frame();
    for (double frame : before) world.runtime.frame(frame);
    world.runtime.loadScene("Level");
    world.frame();  // the load happens at the end of this frame
    world.frames(12);
    return log;
}

// Physics steps at 50 Hz and frames come at 60 Hz, so a scene built on a different frame
// modulo six would step on different frames unless each scene starts from the same phase.
TEST(FixedStepPhase, EveryLoadedSceneStepsOnTheSameFramesWhateverRanBefore) {
    const std::vector<int> fromScratch = levelSteps({});
    // Five steps in six frames, the first frame of the scene without one.
    EXPECT_EQ(fromScratch, (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10}));
    const double f = testing_support::TestWorld::kFrame;
    const std::vector<std::vector<double>> startUps = {
        {f}, {f, f}, {f, f, f}, {f, f, f, f, f}, std::vector<double>(181, f), {0.013, 0.029, f, 0.0071},
    };
    for (const auto& before : startUps) {
        SCOPED_TRACE(std::to_string(before.size()) + " frames before");
        EXPECT_EQ(levelSteps(before), fromScratch);
    }
}

}  // namespace
