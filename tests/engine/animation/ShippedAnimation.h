#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraphLoader.h"
#include "support/TestWorld.h"

namespace animation_test {

inline std::filesystem::path shippedAnimation(const std::string& file) {
    return std::filesystem::path(VELMORA_ASSETS_DIR) / "animation" / file;
}

inline void expectParameters(
    const engine::AnimatorGraph& c,
    const std::vector<std::pair<std::string, engine::AnimatorGraph::ParameterKind>>& expected) {
    for (const auto& [name, kind] : expected) {
        const int i = c.parameterIndex(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(c.parameters()[static_cast<std::size_t>(i)].kind, kind) << name;
    }
}

// One entity playing a shipped controller, with a listener component of type L for its clip events.
template <class L>
struct ShippedPlayer {
    testing_support::TestWorld world;
    engine::Entity* entity = nullptr;
    engine::Animator* animator = nullptr;
    L* listener = nullptr;

    explicit ShippedPlayer(const std::string& file) {
        world.runtime.addModule<engine::AnimationModule>();
        entity = &world.create("player");
        animator = &entity->add<engine::Animator>(engine::AnimatorGraphLoader::fromFile(shippedAnimation(file)));
        listener = &entity->add<L>();
    }

    // The state playing or being faded into.
    bool in(const std::string& state) const {
        return animator->currentStateName() == state || animator->nextStateName() == state;
    }

    // Frames of 1/60 s for `s` seconds; `each` runs after every frame.
    void seconds(double s, const std::function<void()>& each = {}) {
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) {
            world.frame();
            if (each) each();
        }
    }

    // Like seconds(), resuming playback whenever a clip event froze it, as the kick does in play.
    void secondsResuming(double s) {
        seconds(s, [this] {
            if (animator->speed() == 0.0f) animator->setSpeed(1.0f);
        });
    }

    // Every state entered over `s` seconds (resuming frozen playback), in order, the one playing
    // at the start first.
    std::vector<std::string> statesOver(double s) {
        std::vector<std::string> seen{animator->currentStateName()};
        seconds(s, [&] {
            if (animator->speed() == 0.0f) animator->setSpeed(1.0f);
            const std::string& now =
                animator->inTransition() ? animator->nextStateName() : animator->currentStateName();
            if (now != seen.back()) seen.push_back(now);
        });
        return seen;
    }
};

}  // namespace animation_test
