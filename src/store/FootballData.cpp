/*
 * Forwards index and value unchanged to GameConstants, which keeps each football under its own
 * key.
 */
#include "store/FootballData.h"

#include "store/GameConstants.h"

namespace velmora {

void FootballData::SetData(int index, int val) { GameConstants::SetFootball(index, val); }
int FootballData::GetData(int index) { return GameConstants::GetFootball(index); }

}  // namespace velmora
