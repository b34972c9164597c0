/*
 * Builds the prototype level's HUD on its own canvas and wires it to a UIHandlerScript on the
 * canvas root. The script receives pointers to the guide text and the reset button, while the next
 * button is bound to it by operation name.
 */
#include "scenes/ui/PrototypeHud.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/UIHandlerScript.h"
#include "scenes/ui/UiFactory.h"
#include "store/GameConstants.h"

namespace velmora {

namespace {
constexpr int kSortOrder = 10;
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kButtonSize{300.0f, 130.0f};
}  // namespace

engine::Entity& buildPrototypeHud(engine::Runtime& rt) {
    engine::Entity& root = ui::canvas(rt, "PrototypeHud", kSortOrder);
    auto& hud = root.add<UIHandlerScript>();

    const int shown = GameConstants::shownLevelNumber(GameConstants::getLevelNumber());
    ui::label(rt, root, "PROTOTYPE  ·  LEVEL " + std::to_string(shown), kTop, {0.0f, -120.0f}, {900.0f, 70.0f}, 44.0f,
              {0.85f, 0.9f, 1.0f, 1.0f})
        .bold = true;
    engine::Image& plate = ui::image(rt, root, "GuidePlate", "bar_back", kTop, {0.0f, -230.0f}, {820.0f, 130.0f},
                                     {1.0f, 1.0f, 1.0f, 0.85f});
    // With the raycast target off, touches pass through the plate to whatever lies beneath.
    plate.raycastTarget = false;
    engine::Text& guide =
        ui::label(rt, plate.entity(), "SCORE TO WIN", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 120.0f}, 64.0f);
    guide.bold = true;
    // ui::label names each entity "Label", so this one is renamed to be distinguishable.
    guide.entity().setName("guideTxt");
    hud.guideTxt = &guide;

    engine::Button& reset =
        ui::button(rt, root, "ResetBtn", "RESET", "button_orange", kTop, {-330.0f, -400.0f}, kButtonSize);
    // No operation is bound here; the script only gets the pointer, unlike NextBtn below.
    hud.ResetBtn = &reset;
    ui::button(rt, root, "NextBtn", "NEXT", "button_green", kTop, {330.0f, -400.0f}, kButtonSize).bind(hud, "NextBtn");
    return root;
}

}  // namespace velmora
