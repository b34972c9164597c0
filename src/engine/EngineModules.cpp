/*
 * Registers the engine's modules on a runtime in one fixed order and gives the input a way to turn
 * a UI element's name into a screen position.
 */
#include "engine/EngineModules.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/cloth/ClothModule.h"
#include "engine/core/Runtime.h"
#include "engine/haptics/HapticsModule.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/particle/ParticleModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/replay/ReplayModule.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiTree.h"

namespace engine {

void installEngineModules(Runtime& runtime) {
    // Physics is added first and stands for the whole set, so a second call changes nothing.
    // Adding PhysicsModule alone beforehand would keep the others from being installed.
    if (runtime.module<PhysicsModule>()) return;
    runtime.addModule<PhysicsModule>(runtime);
    runtime.addModule<ClothModule>();
    runtime.addModule<UiModule>();
    // The screen size is read at each lookup, so a size set after installation still counts.
    runtime.input().setTapResolver([&runtime](const std::string& name) {
        return UiTree::centreOfNamed(runtime, runtime.input().screenSize(), name);
    });
    runtime.addModule<NavigationModule>();
    runtime.addModule<AnimationModule>();
    runtime.addModule<ParticleModule>();
    runtime.addModule<HapticsModule>();
    runtime.addModule<AudioModule>();
    runtime.addModule<ReplayModule>(runtime);
    runtime.addModule<TweenModule>();
}

}  // namespace engine
