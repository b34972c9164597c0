#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraphLoader.h"
#include "engine/core/NamedOps.h"
#include "support/TestWorld.h"

namespace animation_test {

// Records the clip events it receives; "Freeze" stops playback the way a freezing clip event does.
struct EventListener : engine::Component {
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Step(int i) { calls.push_back("Step:" + std::to_string(i)); }
    void Say(const std::string& s) { calls.push_back("Say:" + s); }
    void Freeze() {
        calls.push_back("Freeze");
        entity().get<engine::Animator>()->setSpeed(0.0f);
    }
    const engine::OpTable* operations() const override {
        static const engine::OpTable table = engine::OpTable::of<EventListener>({{"Ping", &EventListener::Ping},
                                                                                 {"Step", &EventListener::Step},
                                                                                 {"Say", &EventListener::Say},
                                                                                 {"Freeze", &EventListener::Freeze}});
        return &table;
    }
};

// A world with the animation module and one animated entity.
struct AnimatedWorld {
    testing_support::TestWorld world;
    engine::Entity* entity = nullptr;
    engine::Animator* animator = nullptr;

    explicit AnimatedWorld(const std::string& controllerJson) {
        world.runtime.addModule<engine::AnimationModule>();
        entity = &world.create("player");
        animator = &entity->add<engine::Animator>(engine::AnimatorGraphLoader::fromText(controllerJson, "test.json"));
    }
    // Whole frames of 1/60 s covering `s` seconds.
    void seconds(double s) { world.frames(static_cast<int>(s * 60.0 + 0.5)); }
};

}  // namespace animation_test
