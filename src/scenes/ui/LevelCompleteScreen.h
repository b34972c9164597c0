#pragma once

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

struct ResultScreensLook;

// The level-complete screen: a hidden full-screen panel on the game's canvas, shown by the state
// driver after a goal, with its header, coin counter, reward card, one offer (or the chest
// button at three keys) and the continue button ("NextBtn").
engine::Entity& buildLevelCompleteScreen(engine::Runtime& rt, engine::Entity& canvas, const ResultScreensLook& look);

}  // namespace velmora
