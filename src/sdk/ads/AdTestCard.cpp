/*
 * Puts a full-screen card over the game and runs it on real time. open() builds the entities and
 * stores the callbacks, then each frame passes the elapsed seconds to refresh(), which updates the
 * texts and latches the reward. The button and the timer both end in close(), which reports the
 * latched result once. The card's own state links these steps, so the content, callbacks and
 * opening time must be set before build() runs.
 */
#include "sdk/ads/AdTestCard.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

namespace {

// Places the words around the parent's centre in a box 1000 wide and 1.6 times the font size high,
// so size 110 gets 176 units.
engine::Text& text(engine::Runtime& rt, engine::Entity& parent, const std::string& name, const std::string& words,
                   glm::vec2 position, float size, glm::vec4 colour) {
    engine::Entity& e = rt.create(name, &parent);
    e.add<engine::RectTransform>().place({0.5f, 0.5f}, position, {1000.0f, size * 1.6f});
    auto& t = e.add<engine::Text>();
    t.text = words;
    t.fontSize = size;
    t.color = colour;
    return t;
}

engine::Image& box(engine::Runtime& rt, engine::Entity& parent, const std::string& name, glm::vec2 position,
                   glm::vec2 size, glm::vec4 colour) {
    engine::Entity& e = rt.create(name, &parent);
    e.add<engine::RectTransform>().place({0.5f, 0.5f}, position, size);
    auto& img = e.add<engine::Image>();
    img.color = colour;
    return img;
}

}  // namespace

AdTestCard& AdTestCard::open(engine::Runtime& runtime, AdCardContent content, Earned onEarned, Closed onClosed) {
    engine::Entity& root = runtime.create("AdTestCard");
    runtime.markPersistent(root);
    root.add<engine::Canvas>().sortOrder = kSortOrder;
    AdTestCard& card = root.add<AdTestCard>();
    card.content_ = std::move(content);
    card.onEarned_ = std::move(onEarned);
    card.onClosed_ = std::move(onClosed);
    // This must precede build(): its refresh(0.0) can already earn the reward when adSeconds is 0,
    // calling onEarned_ before open() returns.
    card.openedAt_ = runtime.time().realTime;
    card.build();
    return card;
}

void AdTestCard::build() {
    engine::Runtime& rt = runtime();
    engine::Entity& root = entity();
    // The backdrop takes every touch, so nothing reaches the game under the card.
    engine::Entity& backdrop = rt.create("AdBackdrop", &root);
    backdrop.add<engine::RectTransform>().stretch();
    backdrop.add<engine::Image>().color = {0.05f, 0.05f, 0.08f, 0.96f};
    // The frame ignores touches and leaves them to the backdrop behind it.
    box(rt, root, "AdFrame", {0.0f, 60.0f}, {900.0f, 1100.0f}, {0.18f, 0.2f, 0.3f, 1.0f}).raycastTarget = false;
    text(rt, root, "AdLabel", "TEST AD", {0.0f, 520.0f}, 110.0f, {1.0f, 0.85f, 0.2f, 1.0f}).bold = true;
    text(rt, root, "AdKind", content_.kind, {0.0f, 360.0f}, 72.0f, glm::vec4(1.0f)).bold = true;
    text(rt, root, "AdNote", "stand-in ad: nothing was sent anywhere", {0.0f, 240.0f}, 40.0f,
         {0.8f, 0.8f, 0.85f, 1.0f});
    // The card keeps raw pointers to these two texts, so their entities must live as long as it
    // does.
    countdown_ = &text(rt, root, "AdCountdown", "", {0.0f, 60.0f}, 64.0f, glm::vec4(1.0f));
    reward_ = &text(rt, root, "AdReward", "", {0.0f, -100.0f}, 60.0f, {0.4f, 1.0f, 0.5f, 1.0f});
    engine::Image& close = box(rt, root, kCloseButton, {0.0f, -360.0f}, {480.0f, 160.0f}, {0.85f, 0.25f, 0.2f, 1.0f});
    text(rt, close.entity(), "AdCloseLabel", "CLOSE X", {0.0f, 0.0f}, 60.0f, glm::vec4(1.0f)).bold = true;
    close.entity().add<engine::Button>().onClick.add(this, &AdTestCard::close);
    refresh(0.0);
}

void AdTestCard::onStart() { refresh(runtime().time().realTime - openedAt_); }

void AdTestCard::onFrame() {
    if (closed_) return;
    const double elapsed = runtime().time().realTime - openedAt_;
    refresh(elapsed);
    // refresh() runs first, so one long frame from 4.0 to 6.0 s with the default times still earns
    // the reward before the card closes.
    if (content_.closesByItself && elapsed + 1e-9 >= content_.closeAfterSeconds) close();
}

void AdTestCard::refresh(double elapsed) {
    const double left = content_.adSeconds - elapsed;
    if (left > 1e-9) {
        // Rounds up, so 3.8 s left reads 4. Taking off 1e-9 keeps a hair over 4 from reading 5.
        countdown_->text = "ends in " + std::to_string(static_cast<int>(std::ceil(left - 1e-9))) + " s";
        if (content_.rewarded) reward_->text = "watch to the end for the reward";
        return;
    }
    countdown_->text = "ad finished: close it";
    if (!content_.rewarded) return;
    reward_->text = "REWARD EARNED";
    // refresh() comes back here each frame after the end; the latch lets onEarned_ run once.
    if (!earned_) {
        earned_ = true;
        if (onEarned_) onEarned_();
    }
}

void AdTestCard::close() {
    if (closed_) return;
    // Set before anything else, so a second press or a timer close in the same frame does nothing.
    // The component must outlive the destroy() call, as onClosed_ and earned_ are read after it.
    closed_ = true;
    runtime().destroy(entity());
    if (onClosed_) onClosed_(earned_);
}

}  // namespace sdk
