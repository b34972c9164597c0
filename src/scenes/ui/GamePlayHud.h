#pragma once

namespace engine {
class Entity;
class RectTransform;
class Runtime;
}  // namespace engine

namespace velmora {

class GamePlayUiHandler;
struct GamePlayHudLook;

// Lays the in-level HUD out on the play panel: coins top left, the level label and its pips top
// centre, the skip button top right, and the praise and goal pictures above the middle. The top
// of the screen is clear of every stored swipe, which begins over the kicker low on the left.
// Only the skip button takes a touch; everything else lets a swipe through to the kicker.
// coveredBy (optional) is the menu header the HUD waits under.
GamePlayUiHandler& buildGamePlayHud(engine::Runtime& rt, engine::Entity& playPanel, const GamePlayHudLook& look,
                                    engine::RectTransform* coveredBy);

}  // namespace velmora
