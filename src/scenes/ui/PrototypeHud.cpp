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
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kButtonSize{300.0f, 130.0f};
}  // namespace

// The goal fills the top middle of the aim view from about 250 reference units down, and the
// kicker stands low on the left: the captions keep to the strip above the goal and the buttons
// to the bottom corners, under the swipes and clear of the tutorial's pill between them.
engine::Entity& buildPrototypeHud(engine::Runtime& rt) {
    engine::Entity& root = ui::canvas(rt, "PrototypeHud", kSortOrder);
    auto& hud = root.add<UIHandlerScript>();

    const int shown = GameConstants::shownLevelNumber(GameConstants::getLevelNumber());
    ui::label(rt, root, "PROTOTYPE  ·  LEVEL " + std::to_string(shown), kTop, {0.0f, -42.0f}, {900.0f, 56.0f}, 38.0f,
              {0.85f, 0.9f, 1.0f, 1.0f})
        .bold = true;
    engine::Image& plate = ui::image(rt, root, "GuidePlate", "bar_back", kTop, {0.0f, -125.0f}, {700.0f, 96.0f},
                                     {1.0f, 1.0f, 1.0f, 0.85f});
    plate.raycastTarget = false;
    engine::Text& guide =
        ui::label(rt, plate.entity(), "SCORE TO WIN", {0.5f, 0.5f}, {0.0f, 0.0f}, {680.0f, 90.0f}, 54.0f);
    guide.bold = true;
    guide.entity().setName("guideTxt");
    hud.guideTxt = &guide;

    engine::Button& reset =
        ui::button(rt, root, "ResetBtn", "RESET", "button_orange", kBottom, {-330.0f, 330.0f}, kButtonSize);
    hud.ResetBtn = &reset;
    ui::button(rt, root, "NextBtn", "NEXT", "button_green", kBottom, {330.0f, 330.0f}, kButtonSize)
        .bind(hud, "NextBtn");
    return root;
}

}  // namespace velmora
