/*
 * Builds the consent form out of entities and waits for one answer. open() creates the root,
 * stores the content, the callback and the opening time, and then calls build() for the backdrop,
 * panel, texts and buttons. An answer comes from a button or from the timer in onFrame(); both
 * paths end in answer(), which lets the first one through, destroys the form's entity and reports
 * the choice.
 */
#include "sdk/consent/ConsentFormCard.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

namespace {

// Positions are offsets from the parent's centre, so x and y may be negative.
engine::Entity& element(engine::Runtime& rt, engine::Entity& parent, const std::string& name, glm::vec2 position,
                        glm::vec2 size) {
    engine::Entity& e = rt.create(name, &parent);
    e.add<engine::RectTransform>().place({0.5f, 0.5f}, position, size);
    return e;
}

void words(engine::Runtime& rt, engine::Entity& parent, const std::string& name, const std::string& text,
           glm::vec2 position, float size, bool bold = false, glm::vec4 colour = {0.1f, 0.1f, 0.15f, 1.0f}) {
    // The box height follows the font: size 80 gives a box 128 high.
    auto& t = element(rt, parent, name, position, {900.0f, size * 1.6f}).add<engine::Text>();
    t.text = text;
    t.color = colour;
    t.fontSize = size;
    t.bold = bold;
}

engine::Button& choice(engine::Runtime& rt, engine::Entity& parent, const std::string& name, const std::string& caption,
                       float x, glm::vec4 colour) {
    // With centres at -210 and 210 and a width of 380, the buttons span -400 to -20 and 20 to 400,
    // which leaves a gap of 40.
    engine::Entity& e = element(rt, parent, name, {x, -300.0f}, {380.0f, 150.0f});
    e.add<engine::Image>().color = colour;
    words(rt, e, name + "Label", caption, {0.0f, 0.0f}, 56.0f, true, glm::vec4(1.0f));
    return e.add<engine::Button>();
}

}  // namespace

ConsentFormCard& ConsentFormCard::open(engine::Runtime& runtime, ConsentFormContent content, Answered onAnswered) {
    engine::Entity& root = runtime.create("ConsentForm");
    runtime.markPersistent(root);
    root.add<engine::Canvas>().sortOrder = kSortOrder;
    ConsentFormCard& card = root.add<ConsentFormCard>();
    card.content_ = content;
    card.onAnswered_ = std::move(onAnswered);
    // Must be the same clock that onFrame() reads, as the two are subtracted.
    card.openedAt_ = runtime.time().realTime;
    card.build();
    return card;
}

void ConsentFormCard::build() {
    engine::Runtime& rt = runtime();
    engine::Entity& root = entity();
    // The backdrop takes every touch: nothing under the form can be played until it is answered.
    engine::Entity& backdrop = rt.create("ConsentBackdrop", &root);
    backdrop.add<engine::RectTransform>().stretch();
    backdrop.add<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.75f};
    engine::Entity& frame = element(rt, root, "ConsentFrame", {0.0f, 0.0f}, {960.0f, 1000.0f});
    auto& panel = frame.add<engine::Image>();
    panel.color = {0.95f, 0.95f, 0.97f, 1.0f};
    // The panel lets touches through, so one that misses the buttons lands on the backdrop and
    // stops there.
    panel.raycastTarget = false;
    words(rt, root, "ConsentTitle", "Your privacy", {0.0f, 360.0f}, 80.0f, true);
    words(rt, root, "ConsentQuestion", "May we and our partners show ads", {0.0f, 200.0f}, 46.0f);
    words(rt, root, "ConsentQuestion2", "chosen for you from how you play?", {0.0f, 130.0f}, 46.0f);
    words(rt, root, "ConsentNote", "You can play either way. Stand-in form: nothing is sent anywhere.", {0.0f, -20.0f},
          32.0f);
    choice(rt, root, kAcceptButton, "ACCEPT", -210.0f, {0.2f, 0.6f, 0.3f, 1.0f})
        .onClick.add(this, &ConsentFormCard::accept);
    choice(rt, root, kDeclineButton, "DECLINE", 210.0f, {0.45f, 0.45f, 0.5f, 1.0f})
        .onClick.add(this, &ConsentFormCard::decline);
}

void ConsentFormCard::onFrame() {
    if (answered_ || !content_.answersByItself) return;
    // The small allowance absorbs rounding. Ten steps of 0.1 add up to slightly less than 1.0, and
    // without it an answer due at 1.0 would slip to the next frame.
    if (runtime().time().realTime - openedAt_ + 1e-9 >= content_.answerSeconds) answer(content_.accepts);
}

void ConsentFormCard::answer(bool accepted) {
    if (answered_) return;
    // Set before the callback runs, so a second tap or a timer that falls due later is ignored.
    answered_ = true;
    runtime().destroy(entity());
    if (onAnswered_) onAnswered_(accepted);
}

}  // namespace sdk
