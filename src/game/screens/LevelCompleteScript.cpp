#include "game/screens/LevelCompleteScript.h"

namespace velmora {

engine::Event<> LevelCompleteScript::OnLevelCompletePanel;
engine::Event<> LevelCompleteScript::addCoins;

}  // namespace velmora
