/*
 * Forwards kit reads and writes to GameConstants, so no state is kept here.
 */
#include "store/KitData.h"

#include "store/GameConstants.h"

namespace velmora {

void KitData::SetData(int index, int val) { GameConstants::SetKit(index, val); }
int KitData::GetData(int index) { return GameConstants::GetKit(index); }

}  // namespace velmora
