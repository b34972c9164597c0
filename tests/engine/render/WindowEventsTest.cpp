/*
 * Feeds hand-built SDL events through WindowEvents and checks what reaches the runtime's Input and
 * Application. Pointer and key events are fed first and become readable after world.frame(), which
 * gathers whatever arrived since the previous frame; window state is read back without stepping a
 * frame. Mouse positions in window units and finger positions as fractions both come out in
 * framebuffer pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/WindowEvents.h"
#include "support/TestWorld.h"

namespace {

// Fields not set here stay zero. The default device 0 is an ordinary mouse; passing
// SDL_TOUCH_MOUSEID marks an event that SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Here x and y are fractions of the window, as SDL reports touches, not window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class WindowEventsTest : public ::testing::Test {
  protected:
    // Mouse positions are therefore multiplied by 800 / 400 = 2, and finger positions by 800
    // across and 600 down.
    void SetUp() override { events.setPixelSize({400, 300}, {800, 600}); }  // a 2× high-DPI screen
    // Hands on the result of handle(), which is false for a quit event.
    bool feed(const SDL_Event& e) { return events.handle(e, world.runtime); }

    testing_support::TestWorld world;
    engine::WindowEvents events;
    // Refers into world, so world has to be declared before it.
    engine::Input& input = world.runtime.input();
};

TEST_F(WindowEventsTest, MouseButtonDrivesThePointerInFramebufferPixels) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    world.frame();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(200, 100));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 150;
    move.motion.y = 75;
    feed(move);
    // The motion and the release fall into the same frame, which must report the release at the
    // final place: 150, 75 doubled.
    feed(mouseButton(SDL_MOUSEBUTTONUP, 150, 75));
    world.frame();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(300, 150));
}

// One slow frame: every step of the drag reaches the frame, in order, with its time.
TEST_F(WindowEventsTest, EveryMotionBetweenTwoFramesIsKeptInOrder) {
    SDL_Event down = mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50);
    down.button.timestamp = 1000;
    feed(down);
    for (int i = 1; i <= 2; ++i) {
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = 100 + 10 * i;
        move.motion.y = 50;
        move.motion.timestamp = 1000 + 16 * i;
        feed(move);
    }
    // No motion event reported x 130, so the release has to carry its own position into the trail.
    SDL_Event up = mouseButton(SDL_MOUSEBUTTONUP, 130, 50);
    up.button.timestamp = 1050;
    feed(up);
    world.frame();
    using Kind = engine::PointerMotion::Kind;
    const auto& trail = input.pointerTrail();
    ASSERT_EQ(trail.size(), 4u);
    const Kind kinds[] = {Kind::Press, Kind::Move, Kind::Move, Kind::Release};
    // Window x 100, 110, 120 and 130 doubled; the times below are SDL's milliseconds in seconds,
    // so 1016 becomes 1.016.
    const float xs[] = {200, 220, 240, 260};
    const double ts[] = {1.0, 1.016, 1.032, 1.05};
    for (std::size_t i = 0; i < trail.size(); ++i) {
        EXPECT_EQ(trail[i].kind, kinds[i]) << i;
        EXPECT_EQ(trail[i].position, glm::vec2(xs[i], 100)) << i;
        EXPECT_DOUBLE_EQ(trail[i].t, ts[i]) << i;
    }
    // Press and release share one frame, yet the start and the end of the drag stay separately
    // readable.
    EXPECT_EQ(input.pressPosition(), glm::vec2(200, 100));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(260, 100));
    // The trail covers a single frame, so a frame without events leaves it empty.
    world.frame();
    EXPECT_TRUE(input.pointerTrail().empty());
}

TEST_F(WindowEventsTest, ATouchCountsOnceAndOnlyTheFirstFingerSteers) {
    feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // If this copy counted, the pointer would jump to 20, 20.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
    feed(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    feed(finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    world.frame();
    EXPECT_TRUE(input.pointerDown());
    // Finger 7 alone decides: 0.5 * 800 and 0.25 * 600.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(400, 150));

    // Lifting the second finger must not release the pointer that the first still holds.
    feed(finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    world.frame();
    EXPECT_TRUE(input.pointerHeld());
    feed(finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f));
    feed(finger(SDL_FINGERUP, 7, 0.75f, 0.5f));
    world.frame();
    EXPECT_TRUE(input.pointerUp());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(600, 300));
}

TEST_F(WindowEventsTest, WindowStateReachesTheApplicationAndTheRuntimeTellsEachChangeOnce) {
    engine::Application& app = world.runtime.app();
    std::vector<std::string> told;
    world.runtime.onApplicationPause.add(&told, [&](bool paused) { told.push_back(paused ? "pause" : "resume"); });
    world.runtime.onApplicationFocus.add(&told, [&](bool focused) { told.push_back(focused ? "focus" : "blur"); });
    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(app.focused());
    feed(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // The repeat changes nothing, so told gets a single "pause".
    feed(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(app.paused());
    feed(windowEvent(SDL_WINDOWEVENT_RESTORED));
    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(app.paused());
    EXPECT_TRUE(app.focused());
    EXPECT_EQ(told, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(feed(quit));
}

TEST_F(WindowEventsTest, EscapeAndTheBackKeyPressBack) {
    // SDLK_AC_BACK is the code SDL gives the Android back button.
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        feed(e);
        world.frame();
        EXPECT_TRUE(input.backPressed()) << key;
        // The press lasts one frame even though no key-up event was sent.
        world.frame();
        EXPECT_FALSE(input.backPressed());
    }
}

}  // namespace
