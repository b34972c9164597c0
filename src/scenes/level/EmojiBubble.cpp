#include "scenes/level/EmojiBubble.h"

#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Image.h"
#include "game/effects/EmojiDilaugeScript.h"
#include "game/effects/EmojiesSO.h"
#include "scenes/level/MeshPart.h"

namespace velmora {

namespace {

// The bubble keeps its own white and rim whatever the light.
void unlit(engine::MeshRenderer& part) {
    part.material.unlit = true;
    part.castShadows = false;
}

}  // namespace

EmojiDilaugeScript& buildEmojiBubble(engine::Runtime& rt, engine::Entity& player, float height) {
    engine::Entity& bubble = rt.create("EmojiBubble", &player);
    bubble.transform().setLocalPosition({0.0f, height, 0.0f});
    // A round white speech bubble on a dark rim with its tail pointing down at the player's head;
    // the discs are cylinders turned to face forward, the tail a three-sided one.
    engine::Entity& box = rt.create("DialogueBox", &bubble);
    const glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    const glm::vec4 rim{0.12f, 0.12f, 0.16f, 1.0f};
    constexpr float kRadius = 0.42f;
    const glm::vec3 faceForward{90.0f, 0.0f, 0.0f};
    unlit(meshPart(rt, box, "BubbleRim", engine::MeshBuilder::cylinder(kRadius + 0.05f, 0.03f, 32),
                   {0.0f, 0.0f, -0.02f}, rim, faceForward));
    unlit(meshPart(rt, box, "BubbleTailRim", engine::MeshBuilder::cylinder(0.19f, 0.03f, 3),
                   {0.1f, -kRadius - 0.02f, -0.02f}, rim, {90.0f, 0.0f, 90.0f}));
    unlit(meshPart(rt, box, "Bubble", engine::MeshBuilder::cylinder(kRadius, 0.04f, 32), glm::vec3(0.0f), white,
                   faceForward));
    unlit(meshPart(rt, box, "BubbleTail", engine::MeshBuilder::cylinder(0.14f, 0.04f, 3), {0.1f, -kRadius, 0.0f}, white,
                   {90.0f, 0.0f, 90.0f}));
    // The face is a picture drawn over the scene at the bubble (an image on an object without a
    // rect transform stands in the world).
    engine::Entity& face = rt.create("Emoji", &bubble);
    face.add<engine::Image>().worldSize = 0.6f;
    box.transform().setLocalScale(glm::vec3(0.0f));
    face.transform().setLocalScale(glm::vec3(0.0f));
    auto& script = bubble.add<EmojiDilaugeScript>();
    script.dilaugeBox = &box;
    script.emoji = &face;
    script._emojies = EmojiesSO::shared();
    return script;
}

}  // namespace velmora
