#pragma once

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace velmora {

struct ResultScreensLook;

// The level-failed screen: a hidden full-screen panel on the game's canvas, shown by the state
// driver after a failure, with its header, the level's number and the retry button ("RetryBtn").
engine::Entity& buildLevelFailedScreen(engine::Runtime& rt, engine::Entity& canvas, const ResultScreensLook& look);

}  // namespace velmora
