/*
 * Lays the chest room out under one root entity and hands its moving parts to a single
 * ChestRoomMenumanager. The manager is added first, because each builder stores pointers in it or
 * binds presses to it. The arrays are filled in index order, so one number identifies a chest's
 * box, its prize display and the argument its button sends. Prize displays, the extra-keys offer
 * and the continue button start hidden, leaving their appearance to the running game.
 */
#include "scenes/ui/ChestRoomScreen.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chestroom/ChestRoomMenumanager.h"
#include "game/data/ChestRoomLook.h"
#include "scenes/ui/ClipPlayerSetup.h"
#include "scenes/ui/ShadowedLabel.h"
#include "scenes/ui/UiFactory.h"

namespace velmora {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
constexpr glm::vec2 kChestSize{240.0f, 216.0f};
// Key icons are 110 high, so they span 445 to 555 and stay below the best-prize plate, whose lower
// edge is at 660 - 65 = 595.
constexpr float kKeysY = 500.0f;

// Only the prize picture is passed to the room; the backdrop, glow, title and plate are fixed
// decoration. The coin is just the sprite it starts with.
void header(engine::Runtime& rt, engine::Entity& panel, ChestRoomMenumanager& room) {
    ui::fullScreenImage(rt, panel, "ChestRoomBackdrop", {0.03f, 0.05f, 0.14f, 0.94f});
    ui::image(rt, panel, "Glow", "sunburst", kCentre, {0.0f, 200.0f}, {1200.0f, 1200.0f}, {1, 1, 1, 0.35f})
        .raycastTarget = false;
    ui::shadowedLabel(rt, panel, "CHEST ROOM", kCentre, {0.0f, 800.0f}, {900.0f, 120.0f}, 96.0f, kGold);
    engine::Image& best = ui::image(rt, panel, "BestRewardCard", "panel", kCentre, {0.0f, 660.0f}, {560.0f, 130.0f});
    best.raycastTarget = false;
    ui::label(rt, best.entity(), "BEST PRIZE", kCentre, {-70.0f, 0.0f}, {340.0f, 90.0f}, 48.0f).bold = true;
    engine::Image& prize =
        ui::image(rt, best.entity(), "BestRewardImage", "coin", kCentre, {170.0f, 0.0f}, {96.0f, 96.0f});
    prize.raycastTarget = false;
    room.BestRewardImage = &prize;
}

// Puts a key over an empty slot at the same spot, but stores only the key in KeysArray, so hiding
// a key uncovers its slot. Keys 0, 1 and 2 land at x -140, 0 and 140. The first offset is fixed,
// so the row is centred for three keys only.
void keys(engine::Runtime& rt, engine::Entity& panel, ChestRoomMenumanager& room, const ChestRoomLook& look) {
    for (int i = 0; i < ChestRoomMenumanager::kTripleKeys; ++i) {
        const glm::vec2 at{-140.0f + 140.0f * static_cast<float>(i), kKeysY};
        ui::image(rt, panel, "KeySlot" + std::to_string(i), "key_empty", kCentre, at, {110.0f, 110.0f}).raycastTarget =
            false;
        engine::Image& key = ui::image(rt, panel, "Key" + std::to_string(i), "key", kCentre, at, {110.0f, 110.0f});
        key.raycastTarget = false;
        // Autoplay is left off, so showing a key does not start its clip; something has to play
        // it.
        ui::clipPlayer(key.entity(), {look.keyClip});
        room.KeysArray.emplace_back(&key.entity());
    }
}

// What shows where chest b stood once it is opened: the prize, its amount and an item picture
// (kept hidden for coins).
engine::Entity& prizeDisplay(engine::Runtime& rt, engine::Entity& panel, int b, glm::vec2 at,
                             const ChestRoomLook& look) {
    // The panel is not moved to the chest, so every child adds the chest's own position to its
    // offset.
    engine::Entity& under = ui::panel(rt, panel, "RewardUnderBox" + std::to_string(b));
    engine::Image& coin = ui::image(rt, under, "PrizeImage", "coin", kCentre, at + glm::vec2(0.0f, 30.0f), {96, 96});
    coin.raycastTarget = false;
    ui::clipPlayer(coin.entity(), {look.prizeClip});
    engine::Text& amount =
        ui::label(rt, under, "0", kCentre, at + glm::vec2(0.0f, -60.0f), {220.0f, 80.0f}, 64.0f, kGold);
    amount.bold = true;
    // The item picture shares the coin's place, 30 above the chest's centre, so the two overlap if
    // both are shown.
    engine::Image& item = ui::image(rt, under, "PrizeItem", "ball", kCentre, at + glm::vec2(0.0f, 30.0f), {96, 96});
    item.raycastTarget = false;
    // The item and the whole display are hidden separately: activating the display brings up the
    // coin and amount, while the item needs its own activation.
    item.entity().setActive(false);
    under.setActive(false);
    return under;
}

// The number of chests is the number of positions in the look; an empty list builds none and
// leaves both arrays empty.
void chests(engine::Runtime& rt, engine::Entity& panel, ChestRoomMenumanager& room, const ChestRoomLook& look) {
    for (std::size_t i = 0; i < look.chests.size(); ++i) {
        const int b = static_cast<int>(i);
        const glm::vec2 at = look.chests[i];
        // A chest is 216 high, so its foot is 108 below its centre. The shadow covers 90 to 110
        // below, which puts it right under the foot.
        ui::image(rt, panel, "ChestShadow" + std::to_string(b), "", kCentre, at + glm::vec2(0.0f, -100.0f),
                  {200.0f, 20.0f}, {0.0f, 0.0f, 0.0f, 0.3f})
            .raycastTarget = false;
        // Both arrays must grow once per pass, because b is used as the index for the display, the
        // box and the click argument alike.
        room.RewardUnderBoxArray.emplace_back(&prizeDisplay(rt, panel, b, at, look));
        engine::Button& chest =
            ui::button(rt, panel, "ChestBox" + std::to_string(b), "", "chest", kCentre, at, kChestSize);
        chest.bind(room, "OnClickChestBox", b);
        ui::clipPlayer(chest.entity(), look.chestClips);
        room.BoxArray.emplace_back(&chest.entity());
    }
}

// Builds both buttons hidden and gives the room their entities rather than the Button components,
// so it can switch each one on with its icon and captions.
void buttons(engine::Runtime& rt, engine::Entity& panel, ChestRoomMenumanager& room, engine::Component* leave) {
    engine::Button& more =
        ui::button(rt, panel, "Keys3xButton", "", "button_blue", kCentre, {0.0f, -380.0f}, {700.0f, 170.0f});
    ui::image(rt, more.entity(), "Icon", "video", kCentre, {-250.0f, 4.0f}, {96.0f, 96.0f}).raycastTarget = false;
    ui::shadowedLabel(rt, more.entity(), "+3 KEYS", kCentre, {40.0f, 22.0f}, {480.0f, 80.0f}, 64.0f);
    ui::label(rt, more.entity(), "WATCH A VIDEO", kCentre, {40.0f, -36.0f}, {480.0f, 50.0f}, 32.0f,
              {1.0f, 1.0f, 1.0f, 0.85f});
    more.bind(room, "OnClick3xKeysButton");
    ui::label(rt, panel, "EVERY KEY OPENS A CHEST", kCentre, {0.0f, -250.0f}, {900.0f, 70.0f}, 44.0f,
              {1.0f, 1.0f, 1.0f, 0.7f})
        .bold = true;
    more.entity().setActive(false);
    room.Keys3xButton = &more.entity();

    engine::Button& next =
        ui::button(rt, panel, "ChestContinueBtn", "", "button_green", kCentre, {0.0f, -640.0f}, {720.0f, 180.0f});
    ui::shadowedLabel(rt, next.entity(), "CONTINUE", kCentre, {0.0f, 6.0f}, {680.0f, 110.0f}, 76.0f);
    next.bind(room, "OnClickContinueButton");
    // Bound second to keep the room's handler ahead of the one that leaves the level. With a null
    // leave, the button runs the room's handler alone.
    if (leave) next.bind(*leave, "NextBtn");
    next.entity().setActive(false);
    room.ContinueButton = &next.entity();
}

}  // namespace

// The caller's panel gets one child, ChestRoom, and the manager lives on that child rather than on
// the panel.
void buildChestRoomScreen(engine::Runtime& rt, engine::Entity& panel, const ChestRoomLook& look,
                          engine::Component* leave) {
    engine::Entity& root = ui::panel(rt, panel, "ChestRoom");
    auto& room = root.add<ChestRoomMenumanager>();
    header(rt, root, room);
    keys(rt, root, room, look);
    chests(rt, root, room, look);
    buttons(rt, root, room, leave);
}

}  // namespace velmora
