#pragma once

namespace velmora {

// The screen states of the game scene; the value names are also the log texts.
enum class GameState { mainMenu = 0, cutomization = 1, gamePlay = 2, failed = 3, passed = 4, Chestbox = 5 };

// "passed" for GameState::passed; nullptr for a value outside the six.
const char* gameStateName(GameState state);

}  // namespace velmora
