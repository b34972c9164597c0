#include "scenes/level/EmojiBubble.h"

#include "engine/core/Runtime.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Image.h"
#include "game/effects/EmojiDilaugeScript.h"
#include "game/effects/EmojiesSO.h"
#include "scenes/level/MeshPart.h"

namespace velmora {

EmojiDilaugeScript& buildEmojiBubble(engine::Runtime& rt, engine::Entity& player, float height) {
    engine::Entity& bubble = rt.create("EmojiBubble", &player);
    bubble.transform().setLocalPosition({0.0f, height, 0.0f});
    auto& box = meshPart(rt, bubble, "DialogueBox", engine::MeshBuilder::box({0.9f, 0.7f, 0.05f}), glm::vec3(0.0f),
                         {1.0f, 1.0f, 1.0f, 1.0f});
    // The face is a picture drawn over the scene at the bubble (an image on an object without a
    // rect transform stands in the world).
    engine::Entity& face = rt.create("Emoji", &bubble);
    face.add<engine::Image>().worldSize = 0.6f;
    box.entity().transform().setLocalScale(glm::vec3(0.0f));
    face.transform().setLocalScale(glm::vec3(0.0f));
    auto& script = bubble.add<EmojiDilaugeScript>();
    script.dilaugeBox = &box.entity();
    script.emoji = &face;
    script._emojies = EmojiesSO::shared();
    return script;
}

}  // namespace velmora
