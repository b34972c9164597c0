#include "scenes/ui/TutorialHints.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ScreenLooks.h"
#include "game/screens/TutorialScript.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

constexpr int kSortOrder = 5;  // over the in-level screens, under the settings and the ads
constexpr glm::vec2 kHandSize{150.0f, 188.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr double kSwaySeconds = 0.9;  // one swing of the camera hand
constexpr glm::vec2 kTextAt{0.0f, 170.0f};

// The fingertip is the hand's pivot, so the point it moves to is the point it touches.
engine::Image& hintHand(engine::Runtime& rt, engine::Entity& parent, const std::string& name, glm::vec2 at) {
    engine::Image& hand = ui::image(rt, parent, name, "hand", kBottom, at, kHandSize);
    hand.raycastTarget = false;
    hand.entity().get<engine::RectTransform>()->pivot = {0.47f, 1.0f};
    return hand;
}

// A dark pill with one line of white text; it lets touches through. Its label is returned.
engine::Text& hintText(engine::Runtime& rt, engine::Entity& parent, const std::string& name, const std::string& text,
                       glm::vec2 at) {
    engine::Image& pill =
        ui::image(rt, parent, name, "bar_back", kBottom, at, {940.0f, 110.0f}, {1.0f, 1.0f, 1.0f, 0.85f});
    pill.raycastTarget = false;
    engine::Text& label = ui::label(rt, pill.entity(), text, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 100.0f}, 50.0f);
    label.bold = true;
    return label;
}

}  // namespace

void buildTutorialHints(engine::Runtime& rt, engine::Entity& tutorial, const TutorialLook& look) {
    tutorial.add<engine::Canvas>().sortOrder = kSortOrder;
    auto& script = tutorial.add<TutorialScript>();
    script.goalTransForm = look.goalPoint;
    // Both texts sit low, under the play and clear of every menu button; only one shows at a time.
    engine::Text& swipe = hintText(rt, tutorial, "SwipeText", look.swipeText, kTextAt);
    script.swipeTxt = swipe.entity().parent();
    script.swipeLabel = &swipe;
    script.passText = look.swipeText;
    script.shootText = look.shootText;
    script.hand = &hintHand(rt, tutorial, "TutorialHand", look.handRest).entity();

    engine::Entity& drag = ui::panel(rt, tutorial, "CameraDragHint");
    hintText(rt, drag, "DragText", look.dragText, kTextAt);
    engine::Image& dragHand =
        hintHand(rt, drag, "CameraDragHand", {look.dragHandAt.x - look.dragSway, look.dragHandAt.y});
    engine::Tweens::anchorMoveX(*dragHand.entity().get<engine::RectTransform>(), look.dragHandAt.x + look.dragSway,
                                kSwaySeconds)
        .setEase(engine::Ease::InOutSine)
        .setLoops(-1, engine::LoopMode::Yoyo);
    drag.setActive(false);
    script.horiHand = &drag;
}

}  // namespace velmora
