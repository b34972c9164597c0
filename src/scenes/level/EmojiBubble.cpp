#include "scenes/level/EmojiBubble.h"

#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Image.h"
#include "game/EmojiDilaugeScript.h"
#include "game/EmojiesSO.h"
#include "scenes/level/MeshPart.h"

namespace velmora {

EmojiDilaugeScript& buildEmojiBubble(engine::Runtime& rt, engine::Entity& player, float height) {
    engine::Entity& bubble = rt.create("EmojiBubble", &player);
    bubble.transform().setLocalPosition({0.0f, height, 0.0f});
    auto& box = meshPart(rt, bubble, "DialogueBox", engine::MeshBuilder::box({0.9f, 0.7f, 0.05f}), glm::vec3(0.0f),
                         {1.0f, 1.0f, 1.0f, 1.0f});
    auto& face = meshPart(rt, bubble, "Emoji", engine::MeshBuilder::sphere(0.25f, 16, 8), {0.0f, 0.0f, -0.05f},
                          {1.0f, 0.82f, 0.25f, 1.0f});
    face.entity().add<engine::Image>();
    box.entity().transform().setLocalScale(glm::vec3(0.0f));
    face.entity().transform().setLocalScale(glm::vec3(0.0f));
    auto& script = bubble.add<EmojiDilaugeScript>();
    script.dilaugeBox = &box.entity();
    script.emoji = &face.entity();
    script._emojies = EmojiesSO::shared();
    return script;
}

}  // namespace velmora
