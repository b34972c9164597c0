#include "scenes/level/PickupFactory.h"

namespace velmora {

void buildPickups(engine::Runtime&, engine::Entity&, const LevelLayout&, const LevelContext&) {}
void buildGoalNet(engine::Runtime&, engine::Entity&, const LevelContext&) {}

}  // namespace velmora
